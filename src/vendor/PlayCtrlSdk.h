/*
 * Declares PlayCtrl as a singleton wrapper: the private constructor binds Calls once, and the
 * overridden missingCall sends failures to HCNetSdk rather than keeping an error here.
 */
#pragma once

#include "vendor/VendorLibrary.h"

#include <playctrl.h>

namespace Talvenix {

// PlayCtrl, bound by name. A call that cannot be made fails and leaves error 64 (the
// decoder library could not be loaded) for HCNetSdk::lastError().
class PlayCtrlSdk : public VendorLibrary
{
public:
    // Constructs and binds the wrapper on first use; the object is never deleted.
    static PlayCtrlSdk &instance();

    BOOL getPort(LONG *port) const;
    BOOL freePort(LONG port) const;
    BOOL setStreamOpenMode(LONG port, DWORD mode) const;
    BOOL openStream(LONG port, BYTE *header, DWORD headerSize, DWORD bufferSize) const;
    BOOL closeStream(LONG port) const;
    BOOL setDecCallBackMend(LONG port, DECCBFUN callback, void *user) const;
    BOOL play(LONG port, HWND window) const;
    BOOL stop(LONG port) const;
    BOOL inputData(LONG port, BYTE *data, DWORD size) const;
    BOOL playSoundShare(LONG port) const;
    BOOL stopSoundShare(LONG port) const;

private:
    PlayCtrlSdk();
    // This is the base class hook; the error it leaves goes to HCNetSdk, not to this object.
    void missingCall() const override;

    // Each pointer is typed by decltype of its PlayM4 declaration and is nullptr until bound;
    // setDecCallBack is bound to the Mend variant.
    struct Calls
    {
        decltype(&PlayM4_GetPort) getPort = nullptr;
        decltype(&PlayM4_FreePort) freePort = nullptr;
        decltype(&PlayM4_SetStreamOpenMode) setStreamOpenMode = nullptr;
        decltype(&PlayM4_OpenStream) openStream = nullptr;
        decltype(&PlayM4_CloseStream) closeStream = nullptr;
        decltype(&PlayM4_SetDecCallBackMend) setDecCallBack = nullptr;
        decltype(&PlayM4_Play) play = nullptr;
        decltype(&PlayM4_Stop) stop = nullptr;
        decltype(&PlayM4_InputData) inputData = nullptr;
        decltype(&PlayM4_PlaySoundShare) playSoundShare = nullptr;
        decltype(&PlayM4_StopSoundShare) stopSoundShare = nullptr;
    } m_calls;
};

} // namespace Talvenix
