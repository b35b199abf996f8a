/*
 * Binds each HCNetSDK entry point by its exported name and forwards each wrapper through call with
 * a failure value chosen per result type. That value is 0 for BOOL, -1 for LONG ids and handles,
 * and a status constant for the download position and the next-file search. lastError first
 * returns any error from noteError, then NET_DVR_NOINIT for a missing call or a missing lastError
 * entry point, and only then asks the library. instance builds the object once, so all bindings
 * exist before the first forwarded call.
 */
#include "vendor/HCNetSdk.h"

namespace Talvenix {

// The macro uses symbol only as the string to look up, while Calls takes each type from decltype
// of the same SDK name. The two must name the same function, and the cast hides any mismatch.
#define NORVALE_BIND(member, symbol) m_calls.member = reinterpret_cast<decltype(m_calls.member)>(resolve(#symbol))

HCNetSdk::HCNetSdk()
    : VendorLibrary(QStringLiteral("libhcnetsdk.so"))
{
    // This is the same code that lastError returns when a missing call is reported or the
    // lastError entry point is absent.
    setMissingCode(NET_DVR_NOINIT);
    NORVALE_BIND(init, NET_DVR_Init);
    NORVALE_BIND(cleanup, NET_DVR_Cleanup);
    NORVALE_BIND(setConnectTime, NET_DVR_SetConnectTime);
    NORVALE_BIND(setReconnect, NET_DVR_SetReconnect);
    NORVALE_BIND(lastError, NET_DVR_GetLastError);
    NORVALE_BIND(login, NET_DVR_Login_V40);
    NORVALE_BIND(logout, NET_DVR_Logout);
    NORVALE_BIND(realPlay, NET_DVR_RealPlay_V40);
    NORVALE_BIND(stopRealPlay, NET_DVR_StopRealPlay);
    NORVALE_BIND(setExceptionCallBack, NET_DVR_SetExceptionCallBack_V30);
    // The variant bound here takes a user id and a channel, as the parameters of
    // ptzControlWithSpeedOther show.
    NORVALE_BIND(ptzControl, NET_DVR_PTZControlWithSpeed_Other);
    NORVALE_BIND(playBackByTime, NET_DVR_PlayBackByTime_V40);
    NORVALE_BIND(setPlayDataCallBack, NET_DVR_SetPlayDataCallBack_V40);
    // Both playback controls are bound: the V40 one passes buffers with their lengths, and the
    // plain one passes a single DWORD in and a DWORD out.
    NORVALE_BIND(playBackControlV40, NET_DVR_PlayBackControl_V40);
    NORVALE_BIND(playBackControl, NET_DVR_PlayBackControl);
    NORVALE_BIND(stopPlayBack, NET_DVR_StopPlayBack);
    NORVALE_BIND(findFile, NET_DVR_FindFile_V40);
    NORVALE_BIND(getFileByTime, NET_DVR_GetFileByTime);
    NORVALE_BIND(getDownloadPos, NET_DVR_GetDownloadPos);
    NORVALE_BIND(stopGetFile, NET_DVR_StopGetFile);
    NORVALE_BIND(findNextFile, NET_DVR_FindNextFile_V40);
    NORVALE_BIND(findClose, NET_DVR_FindClose_V30);
}

#undef NORVALE_BIND

HCNetSdk &HCNetSdk::instance()
{
    // Never deleted, so the reference stays valid until the process ends.
    static HCNetSdk *sdk = new HCNetSdk;
    return *sdk;
}

BOOL HCNetSdk::init() const
{
    return call(m_calls.init, BOOL(0));
}

BOOL HCNetSdk::cleanup() const
{
    return call(m_calls.cleanup, BOOL(0));
}

BOOL HCNetSdk::setConnectTime(DWORD waitMs, DWORD tries) const
{
    return call(m_calls.setConnectTime, BOOL(0), waitMs, tries);
}

BOOL HCNetSdk::setReconnect(DWORD intervalMs, BOOL enable) const
{
    return call(m_calls.setReconnect, BOOL(0), intervalMs, enable);
}

void HCNetSdk::noteError(DWORD code)
{
    // lastError treats any value of 0 or more as noted, so codes are stored as they are, without a
    // flag; an unread note is replaced.
    m_notedError = static_cast<int>(code);
}

DWORD HCNetSdk::lastError() const
{
    // After noteError(64), the next lastError returns 64, and the one after that falls through to
    // the checks below.
    const int noted = m_notedError.exchange(-1);
    if (noted >= 0)
        return static_cast<DWORD>(noted);
    const int missing = takeMissingError();
    // The taken value is only compared, never returned; either case reads as NET_DVR_NOINIT.
    if (missing >= 0 || !m_calls.lastError)
        return NET_DVR_NOINIT;
    return m_calls.lastError();
}

LONG HCNetSdk::loginV40(NET_DVR_USER_LOGIN_INFO *info, NET_DVR_DEVICEINFO_V40 *deviceInfo) const
{
    // A result of -1 also means a missing entry point, so a caller that checks for -1 handles an
    // absent library too.
    return call(m_calls.login, LONG(-1), info, deviceInfo);
}

BOOL HCNetSdk::logout(LONG userId) const
{
    return call(m_calls.logout, BOOL(0), userId);
}

LONG HCNetSdk::realPlayV40(LONG userId, NET_DVR_PREVIEWINFO *previewInfo, REALDATACALLBACK callback,
                           void *user) const
{
    // A result of -1 is the failure handle; pass the handle to stopRealPlay only after success.
    return call(m_calls.realPlay, LONG(-1), userId, previewInfo, callback, user);
}

BOOL HCNetSdk::stopRealPlay(LONG realHandle) const
{
    return call(m_calls.stopRealPlay, BOOL(0), realHandle);
}

BOOL HCNetSdk::setExceptionCallBackV30(UINT message, HWND window, EXCEPTIONCALLBACK callback, void *user) const
{
    return call(m_calls.setExceptionCallBack, BOOL(0), message, window, callback, user);
}

BOOL HCNetSdk::ptzControlWithSpeedOther(LONG userId, LONG channel, DWORD command, DWORD stop, DWORD speed) const
{
    return call(m_calls.ptzControl, BOOL(0), userId, channel, command, stop, speed);
}

LONG HCNetSdk::playBackByTimeV40(LONG userId, const NET_DVR_VOD_PARA *request) const
{
    return call(m_calls.playBackByTime, LONG(-1), userId, request);
}

BOOL HCNetSdk::setPlayDataCallBackV40(LONG playHandle, PLAYDATACALLBACK callback, void *user) const
{
    return call(m_calls.setPlayDataCallBack, BOOL(0), playHandle, callback, user);
}

BOOL HCNetSdk::playBackControlV40(LONG playHandle, DWORD code, void *in, DWORD inLength, void *out,
                                  DWORD *outLength) const
{
    return call(m_calls.playBackControlV40, BOOL(0), playHandle, code, in, inLength, out, outLength);
}

BOOL HCNetSdk::playBackControl(LONG playHandle, DWORD code, DWORD in, DWORD *out) const
{
    return call(m_calls.playBackControl, BOOL(0), playHandle, code, in, out);
}

BOOL HCNetSdk::stopPlayBack(LONG playHandle) const
{
    return call(m_calls.stopPlayBack, BOOL(0), playHandle);
}

LONG HCNetSdk::getFileByTime(LONG userId, LONG channel, NET_DVR_TIME *begin, NET_DVR_TIME *end, char *fileName) const
{
    // A result of -1 is the failure handle; use the handle with getDownloadPos or stopGetFile only
    // after a success.
    return call(m_calls.getFileByTime, LONG(-1), userId, channel, begin, end, fileName);
}

// Without the library a download reads as failed.
int HCNetSdk::getDownloadPos(LONG fileHandle) const
{
    return call(m_calls.getDownloadPos, int(NET_DVR_DOWNLOAD_FAILED), fileHandle);
}

BOOL HCNetSdk::stopGetFile(LONG fileHandle) const
{
    return call(m_calls.stopGetFile, BOOL(0), fileHandle);
}

LONG HCNetSdk::findFileV40(LONG userId, NET_DVR_FILECOND_V40 *condition) const
{
    return call(m_calls.findFile, LONG(-1), userId, condition);
}

LONG HCNetSdk::findNextFileV40(LONG findHandle, NET_DVR_FINDDATA_V40 *found) const
{
    // A missing entry point reads as NET_DVR_FILE_EXCEPTION rather than -1, so a search loop that
    // stops on that status also stops when the library is absent.
    return call(m_calls.findNextFile, LONG(NET_DVR_FILE_EXCEPTION), findHandle, found);
}

BOOL HCNetSdk::findCloseV30(LONG findHandle) const
{
    // Takes the handle returned by findFileV40.
    return call(m_calls.findClose, BOOL(0), findHandle);
}

} // namespace Talvenix
