/*
 * Wraps one PlayCtrl decoder port, reached through PlayCtrlSdk. open takes a port, then sets the
 * stream mode, opens the stream with the header, installs the decode callback and starts playing,
 * and it reports the first step that fails. feed retries a block until the decoder takes it or the
 * port is halted or closed, and close releases the port once.
 */
#include "picture/PlayCtrlPort.h"

#include "vendor/PlayCtrlSdk.h"

#include <chrono>
#include <thread>

namespace Talvenix {

namespace {
constexpr DWORD kDecoderBuffer = 0x100000;
constexpr DWORD kStreamMode = 0;
} // namespace

PlayCtrlPort::~PlayCtrlPort()
{
    close();
}

PlayCtrlPort::Failure PlayCtrlPort::open(BYTE *header, DWORD size, DECCBFUN callback, void *user)
{
    const PlayCtrlSdk &play = PlayCtrlSdk::instance();
    LONG port = -1;
    if (!play.getPort(&port))
        return Failure::GetPort;
    // The port is stored before the later steps, so a failure after this point still leaves close
    // to free it.
    m_port = port;
    if (size == 0)
        return Failure::None;
    if (!play.setStreamOpenMode(port, kStreamMode))
        return Failure::StreamOpenMode;
    if (!play.openStream(port, header, size, kDecoderBuffer))
        return Failure::OpenStream;
    if (!play.setDecCallBackMend(port, callback, user))
        return Failure::DecodeCallback;
    return play.play(port, nullptr) ? Failure::None : Failure::Play;
}

// A full decoder refuses input; the block is offered again every 2 ms, so a stalled
// decoder does not spin a core, and the wait ends as soon as the channel stops.
void PlayCtrlPort::feed(BYTE *data, DWORD size)
{
    const PlayCtrlSdk &play = PlayCtrlSdk::instance();
    // m_port is read again on each pass, so a close from another thread ends the loop even without
    // halt.
    for (LONG port = m_port; port >= 0 && !m_halted; port = m_port) {
        if (play.inputData(port, data, size))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void PlayCtrlPort::close()
{
    const LONG port = m_port.exchange(-1);
    if (port < 0)
        return;
    const PlayCtrlSdk &play = PlayCtrlSdk::instance();
    play.stopSoundShare(port);
    play.stop(port);
    play.closeStream(port);
    play.freePort(port);
}

bool PlayCtrlPort::openSound() const
{
    return m_port >= 0 && PlayCtrlSdk::instance().playSoundShare(m_port);
}

bool PlayCtrlPort::closeSound() const
{
    return m_port >= 0 && PlayCtrlSdk::instance().stopSoundShare(m_port);
}

} // namespace Talvenix
