#pragma once

#include <playctrl.h>

#include <atomic>

namespace Talvenix {

// One PlayCtrl decoder port fed from an HCNetSDK stream callback: taken on the stream
// header, fed with every block of the stream, closed once the stream has stopped. Live
// and playback channels differ only in what they say about a failure.
class PlayCtrlPort
{
public:
    enum class Failure { None, GetPort, StreamOpenMode, OpenStream, DecodeCallback, Play };

    PlayCtrlPort() = default;
    ~PlayCtrlPort();
    PlayCtrlPort(const PlayCtrlPort &) = delete;
    PlayCtrlPort &operator=(const PlayCtrlPort &) = delete;

    // A port is taken even for an empty header; only the stream is not opened then.
    Failure open(BYTE *header, DWORD size, DECCBFUN callback, void *user);
    // Offers a block until the decoder takes it; gives up once halted or closed.
    void feed(BYTE *data, DWORD size);
    // Before the stream is stopped, so that a feed waiting for room ends at once.
    void halt() { m_halted = true; }
    bool isHalted() const { return m_halted; }
    void close();

    bool owns(LONG port) const { return port >= 0 && m_port == port; }
    bool isOpen() const { return m_port >= 0; }
    bool openSound() const;
    bool closeSound() const;

private:
    std::atomic<LONG> m_port{-1};
    std::atomic<bool> m_halted{false};
};

} // namespace Talvenix
