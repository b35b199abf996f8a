/*
 * Declares the Dahua network SDK wrapper as a process-wide singleton: the private constructor
 * fills Calls, and each public wrapper forwards one entry point. m_notedError holds a number from
 * noteError until the next lastError takes it.
 */
#pragma once

#include "vendor/VendorLibrary.h"

#include <dhnetsdk.h>

namespace Talvenix {

// Dahua NetSDK, bound by export ordinal; each call is named by its role. Without the
// library a login fails with reason 18 (not initialised) in its output block and the last
// error is 29 (SDK not initialised), with the vendor's top bit set.
class DHNetSdk : public VendorLibrary
{
public:
    // This is the only way to reach the object, because the constructor is private.
    static DHNetSdk &instance();

    BOOL init(fDisConnect callback, LDWORD user) const;                       // 1
    void setConnectTime(int waitMs, int tries) const;                         // 3
    LLONG login(NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY *in,
                NET_OUT_LOGIN_WITH_HIGHLEVEL_SECURITY *out) const;            // 1142
    BOOL logout(LLONG loginId) const;                                         // 6
    // Reading the result clears a noted error; a missing call or a missing lastError entry point
    // both read as the flagged not-initialised code.
    DWORD lastError() const;                                                  // 90
    // Takes a Dahua number without the flag; DHPlaySdk calls this when one of its own calls cannot
    // be made.
    void noteError(DWORD number);
    BOOL ptzControl(LLONG loginId, int channel, DWORD command, LONG param1, LONG param2, LONG param3, BOOL stop,
                    void *param4) const;                                      // 436
    LLONG realPlay(LLONG loginId, int channel, HWND window, int kind) const;  // 88
    BOOL setRealDataCallBack(LLONG realHandle, fRealDataCallBackEx2 callback, LDWORD user,
                             DWORD flag) const;                               // 892
    BOOL stopRealPlay(LLONG realHandle) const;                                // 89
    BOOL setDeviceMode(LLONG loginId, int mode, void *value) const;           // 120
    LLONG playBackByTime(LLONG loginId, int channel, NET_TIME *begin, NET_TIME *end, HWND window,
                         fDownLoadPosCallBack positionCallback, LDWORD positionUser, fDataCallBack dataCallback,
                         LDWORD dataUser) const;                              // 92
    BOOL pausePlayBack(LLONG playHandle, BOOL pause) const;                   // 24
    BOOL seekPlayBack(LLONG playHandle, unsigned seconds, unsigned bytes) const; // 25
    BOOL stopPlayBack(LLONG playHandle) const;                                // 26
    BOOL fastPlayBack(LLONG playHandle) const;                                // 27
    BOOL slowPlayBack(LLONG playHandle) const;                                // 28
    BOOL normalPlayBack(LLONG playHandle) const;                              // 119
    BOOL openSound(LLONG playHandle) const;                                   // 17
    BOOL closeSound() const;                                                  // 18
    BOOL playBackOsdTime(LLONG playHandle, NET_TIME *shown, NET_TIME *begin, NET_TIME *end) const; // 31
    BOOL queryRecordFile(LLONG loginId, int channel, NET_TIME *begin, NET_TIME *end, NET_RECORDFILE_INFO *found,
                         int maxBytes, int *count, int waitMs) const;   // 48
    LLONG downloadByTime(LLONG loginId, int channel, NET_TIME *begin, NET_TIME *end, char *fileName,
                         fTimeDownLoadPosCallBack position, LDWORD user) const; // 60
    BOOL stopDownload(LLONG fileHandle) const;                                  // 61

private:
    // Only instance constructs the object, so every entry point is bound exactly once.
    DHNetSdk();

    // Every pointer starts as nullptr until the constructor binds it. Several fields share
    // DH_PlayBackHandleCall because those wrappers pass only a play handle.
    struct Calls
    {
        DH_Init init = nullptr;
        DH_SetConnectTime setConnectTime = nullptr;
        DH_LoginSecure login = nullptr;
        DH_Logout logout = nullptr;
        DH_GetLastError lastError = nullptr;
        DH_PtzControl ptzControl = nullptr;
        DH_RealPlay realPlay = nullptr;
        DH_SetRealDataCallBack setRealDataCallBack = nullptr;
        DH_StopRealPlay stopRealPlay = nullptr;
        DH_SetDeviceMode setDeviceMode = nullptr;
        DH_PlayBackByTime playBackByTime = nullptr;
        DH_PausePlayBack pausePlayBack = nullptr;
        DH_SeekPlayBack seekPlayBack = nullptr;
        DH_PlayBackHandleCall stopPlayBack = nullptr;
        DH_PlayBackHandleCall fastPlayBack = nullptr;
        DH_PlayBackHandleCall slowPlayBack = nullptr;
        DH_PlayBackHandleCall normalPlayBack = nullptr;
        DH_PlayBackHandleCall openSound = nullptr;
        DH_CloseSound closeSound = nullptr;
        DH_PlayBackOsdTime playBackOsdTime = nullptr;
        DH_QueryRecordFile queryRecordFile = nullptr;
        DH_DownloadByTime downloadByTime = nullptr;
        DH_StopDownload stopDownload = nullptr;
    } m_calls;
    // A value of -1 means nothing is noted; any other value is a flagged number, usually negative.
    // It is atomic because DHPlaySdk may note an error on one thread while another reads
    // lastError, and mutable so that the const lastError can clear it.
    mutable std::atomic<int> m_notedError { -1 };
};

} // namespace Talvenix
