/*
 * Binds each Dahua network SDK entry point to a typed function pointer in the constructor. Most
 * methods forward through call, which is given a failure result of 0 for both BOOL and handle
 * results. Errors reach lastError from three sources, taken in this order: a number handed in
 * through noteError, the base class's missing-call error read with takeMissingError, and then the
 * library's own last error. instance builds the object on first use, so binding happens once,
 * before any forwarded call.
 */
#include "vendor/DHNetSdk.h"

namespace Talvenix {

// The reinterpret_cast means the compiler cannot check that an ordinal matches the signature of
// its Calls field, so each pair must be kept in agreement by hand.
#define NORVALE_BIND(member, ordinal)                                                                                  \
    m_calls.member = reinterpret_cast<decltype(m_calls.member)>(resolveOrdinal("CLIENT_GetProcByOrdinal", ordinal))

DHNetSdk::DHNetSdk()
    : VendorLibrary(QStringLiteral("libdhnetsdk.so"))
{
    setMissingCode(static_cast<int>(DH_ERROR_FLAG | DH_NET_NO_INIT));
    // A field left out of this list stays nullptr, which is the same as the library lacking that
    // entry point.
    NORVALE_BIND(init, DH_ORD_INIT);
    NORVALE_BIND(setConnectTime, DH_ORD_SET_CONNECT_TIME);
    NORVALE_BIND(login, DH_ORD_LOGIN_SECURE);
    NORVALE_BIND(logout, DH_ORD_LOGOUT);
    NORVALE_BIND(lastError, DH_ORD_GET_LAST_ERROR);
    NORVALE_BIND(ptzControl, DH_ORD_PTZ_CONTROL);
    NORVALE_BIND(realPlay, DH_ORD_REALPLAY);
    NORVALE_BIND(setRealDataCallBack, DH_ORD_SET_REALDATA_CALLBACK);
    NORVALE_BIND(stopRealPlay, DH_ORD_STOP_REALPLAY);
    NORVALE_BIND(setDeviceMode, DH_ORD_SET_DEVICE_MODE);
    NORVALE_BIND(playBackByTime, DH_ORD_PLAYBACK_BY_TIME);
    NORVALE_BIND(pausePlayBack, DH_ORD_PAUSE_PLAYBACK);
    NORVALE_BIND(seekPlayBack, DH_ORD_SEEK_PLAYBACK);
    NORVALE_BIND(stopPlayBack, DH_ORD_STOP_PLAYBACK);
    NORVALE_BIND(fastPlayBack, DH_ORD_FAST_PLAYBACK);
    NORVALE_BIND(slowPlayBack, DH_ORD_SLOW_PLAYBACK);
    NORVALE_BIND(normalPlayBack, DH_ORD_NORMAL_PLAYBACK);
    NORVALE_BIND(openSound, DH_ORD_OPEN_SOUND);
    NORVALE_BIND(closeSound, DH_ORD_CLOSE_SOUND);
    NORVALE_BIND(playBackOsdTime, DH_ORD_PLAYBACK_OSD_TIME);
    NORVALE_BIND(queryRecordFile, DH_ORD_QUERY_RECORD_FILE);
    NORVALE_BIND(downloadByTime, DH_ORD_DOWNLOAD_BY_TIME);
    NORVALE_BIND(stopDownload, DH_ORD_STOP_DOWNLOAD);
}

#undef NORVALE_BIND

DHNetSdk &DHNetSdk::instance()
{
    // The object is never deleted, so its destructor never runs and the reference stays valid
    // through shutdown; the function-local static is initialised thread-safely on the first call.
    static DHNetSdk *sdk = new DHNetSdk;
    return *sdk;
}

BOOL DHNetSdk::init(fDisConnect callback, LDWORD user) const
{
    // The methods below share this pattern: the second argument of call is what the caller gets
    // when the entry point cannot be called, and the remaining arguments are the SDK's, in order.
    return call(m_calls.init, BOOL(0), callback, user);
}

void DHNetSdk::setConnectTime(int waitMs, int tries) const
{
    // A void call has no failure result, so the pointer is tested here directly; call is not
    // involved, so none of its handling of a missing entry point happens.
    if (m_calls.setConnectTime)
        m_calls.setConnectTime(waitMs, tries);
}

LLONG DHNetSdk::login(NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY *in, NET_OUT_LOGIN_WITH_HIGHLEVEL_SECURITY *out) const
{
    // The reason is filled in before call returns 0, so a caller that reads out->nError after a
    // failed login finds DH_LOGIN_NOT_INITIALISED. The out check avoids writing through a null
    // block.
    if (!m_calls.login && out)
        out->nError = DH_LOGIN_NOT_INITIALISED;
    return call(m_calls.login, LLONG(0), in, out);
}

BOOL DHNetSdk::logout(LLONG loginId) const
{
    return call(m_calls.logout, BOOL(0), loginId);
}

void DHNetSdk::noteError(DWORD number)
{
    // With DH_ERROR_FLAG in the top bit, the stored int is negative, which is why lastError tests
    // for the -1 sentinel rather than for a non-negative value. For example, noteError(11) stores
    // the flag plus 11. A second note replaces one that has not been read.
    m_notedError = static_cast<int>(DH_ERROR_FLAG | number);
}

DWORD DHNetSdk::lastError() const
{
    // exchange reads and clears in one step, so a noted error is reported by exactly one lastError
    // call, even when several threads ask.
    const int noted = m_notedError.exchange(-1);
    if (noted != -1)
        return static_cast<DWORD>(noted);
    const int missing = takeMissingError();
    if (missing != -1 || !m_calls.lastError)
        return DH_ERROR_FLAG | DH_NET_NO_INIT;
    return m_calls.lastError();
}

BOOL DHNetSdk::ptzControl(LLONG loginId, int channel, DWORD command, LONG param1, LONG param2, LONG param3,
                          BOOL stop, void *param4) const
{
    return call(m_calls.ptzControl, BOOL(0), loginId, channel, command, param1, param2, param3, stop, param4);
}

// A result of 0 also comes back for a missing entry point, so test for 0 before passing the handle
// to setRealDataCallBack or stopRealPlay.
LLONG DHNetSdk::realPlay(LLONG loginId, int channel, HWND window, int kind) const
{
    return call(m_calls.realPlay, LLONG(0), loginId, channel, window, kind);
}

BOOL DHNetSdk::setRealDataCallBack(LLONG realHandle, fRealDataCallBackEx2 callback, LDWORD user, DWORD flag) const
{
    return call(m_calls.setRealDataCallBack, BOOL(0), realHandle, callback, user, flag);
}

BOOL DHNetSdk::stopRealPlay(LLONG realHandle) const
{
    return call(m_calls.stopRealPlay, BOOL(0), realHandle);
}

BOOL DHNetSdk::setDeviceMode(LLONG loginId, int mode, void *value) const
{
    return call(m_calls.setDeviceMode, BOOL(0), loginId, mode, value);
}

LLONG DHNetSdk::playBackByTime(LLONG loginId, int channel, NET_TIME *begin, NET_TIME *end, HWND window,
                               fDownLoadPosCallBack positionCallback, LDWORD positionUser,
                               fDataCallBack dataCallback, LDWORD dataUser) const
{
    return call(m_calls.playBackByTime, LLONG(0), loginId, channel, begin, end, window, positionCallback,
                positionUser, dataCallback, dataUser);
}

BOOL DHNetSdk::pausePlayBack(LLONG playHandle, BOOL pause) const
{
    return call(m_calls.pausePlayBack, BOOL(0), playHandle, pause);
}

BOOL DHNetSdk::seekPlayBack(LLONG playHandle, unsigned seconds, unsigned bytes) const
{
    return call(m_calls.seekPlayBack, BOOL(0), playHandle, seconds, bytes);
}

BOOL DHNetSdk::stopPlayBack(LLONG playHandle) const
{
    return call(m_calls.stopPlayBack, BOOL(0), playHandle);
}

BOOL DHNetSdk::fastPlayBack(LLONG playHandle) const
{
    return call(m_calls.fastPlayBack, BOOL(0), playHandle);
}

BOOL DHNetSdk::slowPlayBack(LLONG playHandle) const
{
    return call(m_calls.slowPlayBack, BOOL(0), playHandle);
}

BOOL DHNetSdk::normalPlayBack(LLONG playHandle) const
{
    return call(m_calls.normalPlayBack, BOOL(0), playHandle);
}

BOOL DHNetSdk::openSound(LLONG playHandle) const
{
    return call(m_calls.openSound, BOOL(0), playHandle);
}

BOOL DHNetSdk::closeSound() const
{
    return call(m_calls.closeSound, BOOL(0));
}

BOOL DHNetSdk::playBackOsdTime(LLONG playHandle, NET_TIME *shown, NET_TIME *begin, NET_TIME *end) const
{
    return call(m_calls.playBackOsdTime, BOOL(0), playHandle, shown, begin, end);
}

// Every kind of recording, searched by time rather than by card number.
BOOL DHNetSdk::queryRecordFile(LLONG loginId, int channel, NET_TIME *begin, NET_TIME *end, NET_RECORDFILE_INFO *found,
                               int maxBytes, int *count, int waitMs) const
{
    // The record type is fixed to DH_RECORD_ALL and the card argument to nullptr. Both are
    // inserted between the caller's arguments, so the SDK's argument order differs from this
    // method's.
    return call(m_calls.queryRecordFile, BOOL(0), loginId, channel, int(DH_RECORD_ALL), begin, end, nullptr, found,
                maxBytes, count, waitMs, BOOL(1));
}

// Every kind of recording.
LLONG DHNetSdk::downloadByTime(LLONG loginId, int channel, NET_TIME *begin, NET_TIME *end, char *fileName,
                               fTimeDownLoadPosCallBack position, LDWORD user) const
{
    // The record type is inserted between channel and begin, as in queryRecordFile.
    return call(m_calls.downloadByTime, LLONG(0), loginId, channel, int(DH_RECORD_ALL), begin, end, fileName, position,
                user);
}

BOOL DHNetSdk::stopDownload(LLONG fileHandle) const
{
    return call(m_calls.stopDownload, BOOL(0), fileHandle);
}

} // namespace Talvenix
