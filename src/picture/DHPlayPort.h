#pragma once

#include <dhplay.h>

#include <atomic>

namespace Talvenix {

// One port of the Dahua play library, decoding a raw stream (no header) fed from a
// dhnetsdk data callback. Shared by the live and playback channels.
class DHPlayPort
{
public:
    DHPlayPort() = default;
    ~DHPlayPort();
    DHPlayPort(const DHPlayPort &) = delete;
    DHPlayPort &operator=(const DHPlayPort &) = delete;

    // Takes a free port and starts decoding with the decode callback; false when no port
    // is free. Playback sets stream mode 1 first, live leaves the library's default.
    bool open(fPlayDecodeCB callback, void *user, bool streamModeOne);
    void feed(uint8_t *data, uint32_t size) const;
    void close();

    bool owns(int32_t port) const { return port >= 0 && m_port == port; }
    bool isOpen() const { return m_port >= 0; }
    bool openSound() const;

private:
    std::atomic<int32_t> m_port{-1};
};

} // namespace Talvenix
