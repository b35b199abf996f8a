/*
 * Declares the Dahua play library wrapper as a singleton whose Calls table is filled once by its
 * private constructor. The overridden missingCall sends failures to DHNetSdk rather than keeping
 * an error here.
 */
#pragma once

#include "vendor/VendorLibrary.h"

#include <dhplay.h>

namespace Talvenix {

// The Dahua play library, bound by export ordinal; each call is named by its role. A call
// that cannot be made fails and leaves error 11 (decoder library failed to open) for
// DHNetSdk::lastError().
class DHPlaySdk : public VendorLibrary
{
public:
    // Constructs and binds the wrapper on first use.
    static DHPlaySdk &instance();

    int32_t getFreePort(int32_t *port) const;                                       // 111
    int32_t openStream(int32_t port, uint8_t *header, uint32_t size, uint32_t bufferSize) const; // 17
    int32_t setDecodeCallBack(int32_t port, fPlayDecodeCB callback, void *user) const; // 109
    int32_t play(int32_t port, void *window) const;                                 // 5
    int32_t inputData(int32_t port, uint8_t *data, uint32_t size) const;            // 18
    int32_t playSound(int32_t port) const;                                          // 42
    int32_t stopSound() const;                                                      // 15
    int32_t stop(int32_t port) const;                                               // 6
    int32_t closeStream(int32_t port) const;                                        // 19
    int32_t releasePort(int32_t port) const;                                        // 112
    int32_t setStreamOpenMode(int32_t port, uint32_t mode) const;                   // 34

private:
    DHPlaySdk();
    // This is the base class hook; the error it leaves goes to DHNetSdk, not to this object.
    void missingCall() const override;

    // All pointers start as nullptr. playSound, stop, closeStream and releasePort share
    // PLAY_PortCall because each of them passes only a port.
    struct Calls
    {
        PLAY_GetFreePort getFreePort = nullptr;
        PLAY_OpenStream openStream = nullptr;
        PLAY_SetDecodeCallBack setDecodeCallBack = nullptr;
        PLAY_Play play = nullptr;
        PLAY_InputData inputData = nullptr;
        PLAY_PortCall playSound = nullptr;
        PLAY_StopSound stopSound = nullptr;
        PLAY_PortCall stop = nullptr;
        PLAY_PortCall closeStream = nullptr;
        PLAY_PortCall releasePort = nullptr;
        PLAY_SetStreamOpenMode setStreamOpenMode = nullptr;
    } m_calls;
};

} // namespace Talvenix
