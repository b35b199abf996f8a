// One TCP connection carrying protocol packets. Sending is safe from several threads;
// receiving belongs to one thread. shutdown() wakes a blocked reader or writer.
#pragma once

#include "Wire.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace NorvaleWire {

enum class ConnectResult { Ok, Refused, TimedOut, BadAddress };
enum class ReadResult { Ok, TimedOut, Closed, Garbled };

class TcpLink
{
public:
    explicit TcpLink(int fd);
    ~TcpLink();
    TcpLink(const TcpLink &) = delete;
    TcpLink &operator=(const TcpLink &) = delete;

    // Gives up early once `abandon` (when given) turns true: a stream stopped while it
    // reconnects does not wait for the connect time.
    static std::unique_ptr<TcpLink> connectTo(const std::string &host, uint16_t port, int timeoutMs,
                                              ConnectResult &result, const std::atomic<bool> *abandon = nullptr);

    bool send(const Packet &packet);
    ReadResult receive(Packet &packet, int timeoutMs);
    void shutdown();

private:
    bool waitReadable(int timeoutMs);

    int m_fd;
    std::mutex m_sendLock;
    std::vector<uint8_t> m_pending;
};

// Sends the request on an open connection and waits up to timeoutMs for the reply.
ConnectResult ask(TcpLink &link, const Fields &request, int timeoutMs, Fields &reply);
// One request, one reply, on a connection of its own.
ConnectResult exchange(const std::string &host, uint16_t port, int timeoutMs, const Fields &request, Fields &reply);

} // namespace NorvaleWire
