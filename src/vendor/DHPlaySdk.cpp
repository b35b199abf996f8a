/*
 * Binds the Dahua play library's entry points by ordinal and forwards each wrapper through call,
 * with 0 as the failure result. The play library has no last-error call here: missingCall hands
 * error 11 to DHNetSdk, so play-library failures are read through DHNetSdk::lastError.
 */
#include "vendor/DHPlaySdk.h"

#include "vendor/DHNetSdk.h"

namespace Talvenix {

namespace {
// Passed without the vendor flag, because DHNetSdk::noteError adds it.
constexpr DWORD DecoderLibraryFailed = 11;
}

// Works like DHNetSdk's binding macro, but through this library's own by-ordinal export; the casts
// cannot be checked by the compiler.
#define NORVALE_BIND(member, ordinal)                                                                                  \
    m_calls.member = reinterpret_cast<decltype(m_calls.member)>(resolveOrdinal("PLAY_GetProcByOrdinal", ordinal))

// No missing code is set here; missingCall is overridden instead, so failures end up in DHNetSdk.
DHPlaySdk::DHPlaySdk()
    : VendorLibrary(QStringLiteral("libplay.so"))
{
    NORVALE_BIND(getFreePort, PLAY_ORD_GET_FREE_PORT);
    NORVALE_BIND(openStream, PLAY_ORD_OPEN_STREAM);
    NORVALE_BIND(setDecodeCallBack, PLAY_ORD_SET_DECODE_CALLBACK);
    NORVALE_BIND(play, PLAY_ORD_PLAY);
    NORVALE_BIND(inputData, PLAY_ORD_INPUT_DATA);
    NORVALE_BIND(playSound, PLAY_ORD_PLAY_SOUND);
    NORVALE_BIND(stopSound, PLAY_ORD_STOP_SOUND);
    NORVALE_BIND(stop, PLAY_ORD_STOP);
    NORVALE_BIND(closeStream, PLAY_ORD_CLOSE_STREAM);
    NORVALE_BIND(releasePort, PLAY_ORD_RELEASE_PORT);
    NORVALE_BIND(setStreamOpenMode, PLAY_ORD_SET_STREAM_OPEN_MODE);
}

#undef NORVALE_BIND

DHPlaySdk &DHPlaySdk::instance()
{
    static DHPlaySdk *sdk = new DHPlaySdk;
    return *sdk;
}

void DHPlaySdk::missingCall() const
{
    // Reaching DHNetSdk::instance here constructs that singleton if it does not exist yet. The
    // note replaces any DHNetSdk error that has not yet been reported.
    DHNetSdk::instance().noteError(DecoderLibraryFailed);
}

int32_t DHPlaySdk::getFreePort(int32_t *port) const
{
    // A result of 0 also comes back for a missing entry point, so use *port only after a non-zero
    // result.
    return call(m_calls.getFreePort, int32_t(0), port);
}

int32_t DHPlaySdk::openStream(int32_t port, uint8_t *header, uint32_t size, uint32_t bufferSize) const
{
    return call(m_calls.openStream, int32_t(0), port, header, size, bufferSize);
}

int32_t DHPlaySdk::setDecodeCallBack(int32_t port, fPlayDecodeCB callback, void *user) const
{
    return call(m_calls.setDecodeCallBack, int32_t(0), port, callback, user);
}

int32_t DHPlaySdk::play(int32_t port, void *window) const
{
    return call(m_calls.play, int32_t(0), port, window);
}

int32_t DHPlaySdk::inputData(int32_t port, uint8_t *data, uint32_t size) const
{
    return call(m_calls.inputData, int32_t(0), port, data, size);
}

int32_t DHPlaySdk::playSound(int32_t port) const
{
    return call(m_calls.playSound, int32_t(0), port);
}

// Takes no port, so it is not tied to the port given to playSound.
int32_t DHPlaySdk::stopSound() const
{
    return call(m_calls.stopSound, int32_t(0));
}

int32_t DHPlaySdk::stop(int32_t port) const
{
    return call(m_calls.stop, int32_t(0), port);
}

int32_t DHPlaySdk::closeStream(int32_t port) const
{
    return call(m_calls.closeStream, int32_t(0), port);
}

int32_t DHPlaySdk::releasePort(int32_t port) const
{
    return call(m_calls.releasePort, int32_t(0), port);
}

int32_t DHPlaySdk::setStreamOpenMode(int32_t port, uint32_t mode) const
{
    return call(m_calls.setStreamOpenMode, int32_t(0), port, mode);
}

} // namespace Talvenix
