/*
 * Binds PlayCtrl entry points by exported name and forwards each wrapper through call, with 0 as
 * the failure result. No error is kept here: missingCall hands code 64 to HCNetSdk, so failures
 * show up in HCNetSdk::lastError.
 */
#include "vendor/PlayCtrlSdk.h"

#include "vendor/HCNetSdk.h"

namespace Talvenix {

namespace {
// HCNetSdk::noteError stores this as it is, without adding a flag.
constexpr DWORD DecoderLibraryMissing = 64;
}

// The symbol must also match the decltype in Calls, and the cast hides any mismatch.
#define NORVALE_BIND(member, symbol) m_calls.member = reinterpret_cast<decltype(m_calls.member)>(resolve(#symbol))

// No missing code is set here, which leaves the reporting of missing calls to missingCall.
PlayCtrlSdk::PlayCtrlSdk()
    : VendorLibrary(QStringLiteral("libPlayCtrl.so"))
{
    NORVALE_BIND(getPort, PlayM4_GetPort);
    NORVALE_BIND(freePort, PlayM4_FreePort);
    NORVALE_BIND(setStreamOpenMode, PlayM4_SetStreamOpenMode);
    NORVALE_BIND(openStream, PlayM4_OpenStream);
    NORVALE_BIND(closeStream, PlayM4_CloseStream);
    NORVALE_BIND(setDecCallBack, PlayM4_SetDecCallBackMend);
    NORVALE_BIND(play, PlayM4_Play);
    NORVALE_BIND(stop, PlayM4_Stop);
    NORVALE_BIND(inputData, PlayM4_InputData);
    NORVALE_BIND(playSoundShare, PlayM4_PlaySoundShare);
    NORVALE_BIND(stopSoundShare, PlayM4_StopSoundShare);
}

#undef NORVALE_BIND

PlayCtrlSdk &PlayCtrlSdk::instance()
{
    static PlayCtrlSdk *sdk = new PlayCtrlSdk;
    return *sdk;
}

void PlayCtrlSdk::missingCall() const
{
    // This builds HCNetSdk's singleton if it does not exist yet. The note replaces any unread one,
    // so after two failed calls, lastError reports 64 only once.
    HCNetSdk::instance().noteError(DecoderLibraryMissing);
}

BOOL PlayCtrlSdk::getPort(LONG *port) const
{
    // A result of 0 also comes back for a missing entry point; only a non-zero result leaves a
    // usable *port.
    return call(m_calls.getPort, BOOL(0), port);
}

BOOL PlayCtrlSdk::freePort(LONG port) const
{
    return call(m_calls.freePort, BOOL(0), port);
}

BOOL PlayCtrlSdk::setStreamOpenMode(LONG port, DWORD mode) const
{
    return call(m_calls.setStreamOpenMode, BOOL(0), port, mode);
}

BOOL PlayCtrlSdk::openStream(LONG port, BYTE *header, DWORD headerSize, DWORD bufferSize) const
{
    return call(m_calls.openStream, BOOL(0), port, header, headerSize, bufferSize);
}

BOOL PlayCtrlSdk::closeStream(LONG port) const
{
    return call(m_calls.closeStream, BOOL(0), port);
}

BOOL PlayCtrlSdk::setDecCallBackMend(LONG port, DECCBFUN callback, void *user) const
{
    return call(m_calls.setDecCallBack, BOOL(0), port, callback, user);
}

BOOL PlayCtrlSdk::play(LONG port, HWND window) const
{
    return call(m_calls.play, BOOL(0), port, window);
}

BOOL PlayCtrlSdk::stop(LONG port) const
{
    return call(m_calls.stop, BOOL(0), port);
}

BOOL PlayCtrlSdk::inputData(LONG port, BYTE *data, DWORD size) const
{
    return call(m_calls.inputData, BOOL(0), port, data, size);
}

BOOL PlayCtrlSdk::playSoundShare(LONG port) const
{
    return call(m_calls.playSoundShare, BOOL(0), port);
}

BOOL PlayCtrlSdk::stopSoundShare(LONG port) const
{
    return call(m_calls.stopSoundShare, BOOL(0), port);
}

} // namespace Talvenix
