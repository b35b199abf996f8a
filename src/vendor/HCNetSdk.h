/*
 * Declares HCNetSDK as a singleton wrapper whose method names keep the SDK's version suffixes;
 * Calls holds one pointer typed from each SDK declaration. m_notedError holds an error from
 * noteError, including PlayCtrlSdk's missing-call code, until lastError takes it.
 */
#pragma once

#include "vendor/VendorLibrary.h"

#include <hcnetsdk.h>

namespace Talvenix {

// HCNetSDK, bound by name. Without the library every call fails and the last error is
// NET_DVR_NOINIT (3).
class HCNetSdk : public VendorLibrary
{
public:
    // Constructs and binds the wrapper on first use; the object is never destroyed.
    static HCNetSdk &instance();

    BOOL init() const;
    BOOL cleanup() const;
    BOOL setConnectTime(DWORD waitMs, DWORD tries) const;
    BOOL setReconnect(DWORD intervalMs, BOOL enable) const;
    // The library's last error, or the error of a call that could not be made here or in
    // PlayCtrl (recorded with noteError).
    DWORD lastError() const;
    // Records a code for the next lastError; PlayCtrlSdk calls this when one of its calls cannot
    // be made.
    void noteError(DWORD code);

    // Returns the user id that logout and the other userId parameters take, or -1 on failure.
    LONG loginV40(NET_DVR_USER_LOGIN_INFO *info, NET_DVR_DEVICEINFO_V40 *deviceInfo) const;
    BOOL logout(LONG userId) const;
    LONG realPlayV40(LONG userId, NET_DVR_PREVIEWINFO *previewInfo, REALDATACALLBACK callback, void *user) const;
    BOOL stopRealPlay(LONG realHandle) const;
    BOOL setExceptionCallBackV30(UINT message, HWND window, EXCEPTIONCALLBACK callback, void *user) const;
    BOOL ptzControlWithSpeedOther(LONG userId, LONG channel, DWORD command, DWORD stop, DWORD speed) const;
    LONG playBackByTimeV40(LONG userId, const NET_DVR_VOD_PARA *request) const;
    BOOL setPlayDataCallBackV40(LONG playHandle, PLAYDATACALLBACK callback, void *user) const;
    BOOL playBackControlV40(LONG playHandle, DWORD code, void *in, DWORD inLength, void *out, DWORD *outLength) const;
    BOOL playBackControl(LONG playHandle, DWORD code, DWORD in, DWORD *out) const;
    BOOL stopPlayBack(LONG playHandle) const;
    LONG findFileV40(LONG userId, NET_DVR_FILECOND_V40 *condition) const;
    LONG findNextFileV40(LONG findHandle, NET_DVR_FINDDATA_V40 *found) const;
    BOOL findCloseV30(LONG findHandle) const;
    LONG getFileByTime(LONG userId, LONG channel, NET_DVR_TIME *begin, NET_DVR_TIME *end, char *fileName) const;
    int getDownloadPos(LONG fileHandle) const;
    BOOL stopGetFile(LONG fileHandle) const;

private:
    HCNetSdk();

    // decltype of each SDK declaration gives every pointer the exact signature from hcnetsdk.h, so
    // a change to that header changes the field types with it.
    struct Calls
    {
        decltype(&NET_DVR_Init) init = nullptr;
        decltype(&NET_DVR_Cleanup) cleanup = nullptr;
        decltype(&NET_DVR_SetConnectTime) setConnectTime = nullptr;
        decltype(&NET_DVR_SetReconnect) setReconnect = nullptr;
        decltype(&NET_DVR_GetLastError) lastError = nullptr;
        decltype(&NET_DVR_Login_V40) login = nullptr;
        decltype(&NET_DVR_Logout) logout = nullptr;
        decltype(&NET_DVR_RealPlay_V40) realPlay = nullptr;
        decltype(&NET_DVR_StopRealPlay) stopRealPlay = nullptr;
        decltype(&NET_DVR_SetExceptionCallBack_V30) setExceptionCallBack = nullptr;
        decltype(&NET_DVR_PTZControlWithSpeed_Other) ptzControl = nullptr;
        decltype(&NET_DVR_PlayBackByTime_V40) playBackByTime = nullptr;
        decltype(&NET_DVR_SetPlayDataCallBack_V40) setPlayDataCallBack = nullptr;
        decltype(&NET_DVR_PlayBackControl_V40) playBackControlV40 = nullptr;
        decltype(&NET_DVR_PlayBackControl) playBackControl = nullptr;
        decltype(&NET_DVR_StopPlayBack) stopPlayBack = nullptr;
        decltype(&NET_DVR_FindFile_V40) findFile = nullptr;
        decltype(&NET_DVR_FindNextFile_V40) findNextFile = nullptr;
        decltype(&NET_DVR_FindClose_V30) findClose = nullptr;
        decltype(&NET_DVR_GetFileByTime) getFileByTime = nullptr;
        decltype(&NET_DVR_GetDownloadPos) getDownloadPos = nullptr;
        decltype(&NET_DVR_StopGetFile) stopGetFile = nullptr;
    } m_calls;
    // A value of -1 means nothing is noted. It is atomic because PlayCtrlSdk may note an error
    // from another thread while lastError reads, and mutable so that the const lastError can clear
    // it.
    mutable std::atomic<int> m_notedError { -1 };
};

} // namespace Talvenix
