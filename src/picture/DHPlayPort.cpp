/*
 * Wraps one port of the play library, reached through DHPlaySdk. open takes a free port and starts
 * a headerless stream decoding into the given callback. feed passes data only while a port is
 * held, and close gives the port back.
 */
#include "picture/DHPlayPort.h"

#include "vendor/DHPlaySdk.h"

namespace Talvenix {

namespace {
constexpr uint32_t kDecoderBuffer = 0x300000;
} // namespace

DHPlayPort::~DHPlayPort()
{
    close();
}

bool DHPlayPort::open(fPlayDecodeCB callback, void *user, bool streamModeOne)
{
    const DHPlaySdk &library = DHPlaySdk::instance();
    int32_t port = -1;
    if (!library.getFreePort(&port))
        return false;
    m_port = port;
    if (streamModeOne)
        library.setStreamOpenMode(port, 1);
    library.openStream(port, nullptr, 0, kDecoderBuffer);
    library.setDecodeCallBack(port, callback, user);
    library.play(port, nullptr);
    return true;
}

void DHPlayPort::feed(uint8_t *data, uint32_t size) const
{
    if (const int32_t port = m_port; port >= 0 && data && size > 0)
        DHPlaySdk::instance().inputData(port, data, size);
}

void DHPlayPort::close()
{
    // exchange(-1) lets just one caller stop the port, so a second close, or the destructor after
    // close, finds -1 and returns.
    const int32_t port = m_port.exchange(-1);
    if (port < 0)
        return;
    const DHPlaySdk &library = DHPlaySdk::instance();
    library.stop(port);
    library.closeStream(port);
    library.releasePort(port);
}

bool DHPlayPort::openSound() const
{
    return m_port >= 0 && DHPlaySdk::instance().playSound(m_port);
}

} // namespace Talvenix
