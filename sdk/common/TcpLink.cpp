/*
 * Wraps one TCP socket that carries protocol packets. connectTo() connects in non-blocking mode
 * and polls, so the connect can time out or be abandoned, then puts the socket back into blocking
 * mode. send() writes whole encoded packets under m_sendLock. receive() gathers bytes in m_pending
 * until a whole packet can be cut from the front. ask() and exchange() build the one-request,
 * one-reply pattern on top of these.
 */
#include "TcpLink.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace NorvaleWire {

TcpLink::TcpLink(int fd)
    : m_fd(fd)
{
    // Turns off Nagle's delay so that small request and control packets leave at once.
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

TcpLink::~TcpLink()
{
    ::close(m_fd);
}

std::unique_ptr<TcpLink> TcpLink::connectTo(const std::string &host, uint16_t port, int timeoutMs,
                                            ConnectResult &result, const std::atomic<bool> *abandon)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // Only a numeric IPv4 address is accepted; a host name gives BadAddress.
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        result = ConnectResult::BadAddress;
        return nullptr;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        result = ConnectResult::Refused;
        return nullptr;
    }
    int rc = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    if (rc < 0 && errno == EINPROGRESS) {
        constexpr int SliceMs = 50;
        pollfd p { fd, POLLOUT, 0 };
        int waited = 0;
        do {
            // With an abandon flag the wait is cut into 50 ms polls, so 120 ms runs as 50, 50, 20.
            // Without one there is a single poll of the whole timeout. An abandoned attempt also
            // reports TimedOut.
            const int slice = abandon ? std::min(SliceMs, timeoutMs - waited) : timeoutMs;
            rc = ::poll(&p, 1, std::max(slice, 0));
            waited += slice;
        } while (rc == 0 && abandon && !abandon->load() && waited < timeoutMs);
        if (rc == 0) {
            ::close(fd);
            result = ConnectResult::TimedOut;
            return nullptr;
        }
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
        // The poll only says the connect finished; SO_ERROR tells success from refusal.
        rc = error == 0 ? 0 : -1;
    }
    if (rc < 0) {
        ::close(fd);
        result = ConnectResult::Refused;
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    result = ConnectResult::Ok;
    return std::make_unique<TcpLink>(fd);
}

bool TcpLink::send(const Packet &packet)
{
    const std::vector<uint8_t> bytes = encode(packet);
    // The lock keeps the bytes of packets sent from two threads from interleaving.
    std::lock_guard<std::mutex> lock(m_sendLock);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE.
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool TcpLink::waitReadable(int timeoutMs)
{
    pollfd p { m_fd, POLLIN, 0 };
    int rc;
    do {
        rc = ::poll(&p, 1, timeoutMs);
    } while (rc < 0 && errno == EINTR);
    return rc > 0;
}

ReadResult TcpLink::receive(Packet &packet, int timeoutMs)
{
    for (;;) {
        // Bytes left from earlier calls are tried first, because one recv may bring part of a
        // packet or several packets.
        if (m_pending.size() >= HeaderSize) {
            uint32_t length = 0;
            if (!decodeHeader(m_pending.data(), packet.type, packet.flags, length, packet.time))
                return ReadResult::Garbled;
            if (m_pending.size() >= HeaderSize + length) {
                packet.payload.assign(m_pending.begin() + HeaderSize, m_pending.begin() + HeaderSize + length);
                m_pending.erase(m_pending.begin(), m_pending.begin() + HeaderSize + length);
                return ReadResult::Ok;
            }
        }
        // The timeout applies to each wait, so a packet that trickles in can take longer than
        // timeoutMs in all.
        if (!waitReadable(timeoutMs))
            return ReadResult::TimedOut;
        uint8_t chunk[65536];
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 from recv means the peer closed, or shutdown() was called on this side.
        if (n <= 0)
            return ReadResult::Closed;
        m_pending.insert(m_pending.end(), chunk, chunk + n);
    }
}

// The descriptor stays open until the destructor.
void TcpLink::shutdown()
{
    ::shutdown(m_fd, SHUT_RDWR);
}

ConnectResult ask(TcpLink &link, const Fields &request, int timeoutMs, Fields &reply)
{
    if (!link.send(textPacket(PacketType::Request, request)))
        return ConnectResult::Refused;
    Packet packet;
    const ReadResult read = link.receive(packet, timeoutMs);
    if (read == ReadResult::TimedOut)
        return ConnectResult::TimedOut;
    // Any reply other than a Reply packet, and any closed or garbled read, counts as Refused.
    if (read != ReadResult::Ok || packet.type != PacketType::Reply)
        return ConnectResult::Refused;
    reply = parseFields(packet.payload);
    return ConnectResult::Ok;
}

ConnectResult exchange(const std::string &host, uint16_t port, int timeoutMs, const Fields &request, Fields &reply)
{
    ConnectResult result;
    auto link = TcpLink::connectTo(host, port, timeoutMs, result);
    return link ? ask(*link, request, timeoutMs, reply) : result;
}

} // namespace NorvaleWire
