/*
 * Runs one stream over its own connection. open() connects, sends the stored request and reads the
 * single reply. start() then hands a reader thread to the ThreadCounter: it loops through
 * readUntilBroken(), emits Dropped and, when asked to, reconnectUntilStopped(), until the range
 * ends or stop() is called. Each packet read goes through handle() to the data sink, and each
 * event goes through emit() to the event sink; both sinks are copied under m_sinkLock and called
 * outside it. m_stopping is shared by all of these and is also the abandon flag of a connect under
 * way, so stop() cuts every wait short.
 */
#include "StreamSession.h"

#include <chrono>

namespace NorvaleSdk {

using namespace NorvaleWire;

namespace {
// Reads wait at most this long, so the loop checks m_stopping and measures stalls at least every
// 200 ms.
constexpr int ReadSliceMs = 200;
// The first reconnect delay, and also the floor of the cap, so an interval below 100 ms still
// waits 100 ms.
constexpr int FirstRetryMs = 100;
}

StreamSession::StreamSession(RecorderAddress address, Fields request, ThreadCounter &threads)
    : m_address(std::move(address))
    , m_request(std::move(request))
    , m_threads(threads)
{
}

// The reader thread holds a shared_ptr to the session, so the last owner may be that thread
// itself; stop() then detaches instead of joining itself.
StreamSession::~StreamSession()
{
    stop();
}

std::shared_ptr<TcpLink> StreamSession::link() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_link;
}

std::string StreamSession::open()
{
    ConnectResult result;
    // Passing m_stopping as the abandon flag lets a stop() end the connect within one 50 ms poll
    // slice.
    std::shared_ptr<TcpLink> link
        = TcpLink::connectTo(m_address.host, m_address.port, m_address.timeoutMs, result, &m_stopping);
    if (!link)
        return result == ConnectResult::TimedOut ? "timeout" : "unreachable";
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // A stop() that ran during the connect found no link to shut down; the new link is then
        // not kept and closes on return.
        if (m_stopping)
            return "stopped";
        m_link = link;
    }
    if (!link->send(textPacket(PacketType::Request, m_request)))
        return "unreachable";
    Packet reply;
    const ReadResult read = link->receive(reply, m_address.timeoutMs);
    if (read == ReadResult::TimedOut)
        return "timeout";
    if (read != ReadResult::Ok || reply.type != PacketType::Reply)
        return "unreachable";
    m_reply = parseFields(reply.payload);
    // A reply without a result field counts as refused; m_reply is kept whatever the result.
    return field(m_reply, "result", "refused");
}

void StreamSession::start(bool reconnect, int reconnectIntervalMs, int stallTimeoutMs)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_thread.joinable() || m_stopping)
        return;
    // Capturing shared_from_this() keeps the session alive while the thread runs, so the session
    // must already be owned by a shared_ptr.
    m_thread = m_threads.start([self = shared_from_this(), reconnect, reconnectIntervalMs, stallTimeoutMs] {
        self->run(reconnect, reconnectIntervalMs, stallTimeoutMs);
    });
}

void StreamSession::setDataSink(DataSink sink)
{
    std::lock_guard<std::mutex> lock(m_sinkLock);
    m_dataSink = std::move(sink);
}

void StreamSession::setEventSink(EventSink sink)
{
    std::lock_guard<std::mutex> lock(m_sinkLock);
    m_eventSink = std::move(sink);
}

bool StreamSession::sendControl(const Fields &fields)
{
    const auto current = link();
    return current && current->send(textPacket(PacketType::Control, fields));
}

void StreamSession::stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
        if (m_link)
            m_link->shutdown();
        // Shutting the link down wakes a reader blocked in receive(). The thread is joined only
        // after m_lock is released, because the reader takes m_lock in link() and open().
        thread = std::move(m_thread);
    }
    {
        std::lock_guard<std::mutex> lock(m_sinkLock);
        m_dataSink = nullptr;
        m_eventSink = nullptr;
    }
    if (!thread.joinable())
        return;
    // Called from inside a sink, that is on the reader thread: joining would wait on itself, so
    // the thread is detached and ends once the sink returns.
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

void StreamSession::run(bool reconnect, int reconnectIntervalMs, int stallTimeoutMs)
{
    while (!m_stopping) {
        if (readUntilBroken(stallTimeoutMs))
            return; // the range has ended or the stream was stopped
        emit(StreamEvent::Dropped);
        if (!reconnect || !reconnectUntilStopped(reconnectIntervalMs))
            return;
        emit(StreamEvent::Reconnected);
    }
}

bool StreamSession::readUntilBroken(int stallTimeoutMs)
{
    const auto current = link();
    if (!current)
        return false;
    auto lastPacket = std::chrono::steady_clock::now();
    while (!m_stopping) {
        Packet packet;
        const ReadResult read = current->receive(packet, ReadSliceMs);
        if (read == ReadResult::TimedOut) {
            const auto silent = std::chrono::steady_clock::now() - lastPacket;
            // Example: with stallTimeoutMs 1000, the first empty slice after more than one second
            // without a packet counts as a drop; 0 turns stall detection off.
            if (stallTimeoutMs > 0 && silent > std::chrono::milliseconds(stallTimeoutMs))
                return false;
            continue;
        }
        // Closed or Garbled: when m_stopping is set, stop() caused it, and it counts as an end
        // rather than a drop.
        if (read != ReadResult::Ok)
            return m_stopping;
        lastPacket = std::chrono::steady_clock::now();
        if (packet.type == PacketType::End) {
            m_ended = true;
            emit(StreamEvent::Ended);
            return true;
        }
        handle(packet);
    }
    return true;
}

bool StreamSession::reconnectUntilStopped(int reconnectIntervalMs)
{
    // Delays double from 100 ms up to the interval: with 1000 ms they run 100, 200, 400, 800,
    // 1000, 1000 and so on.
    int delay = FirstRetryMs;
    while (!m_stopping) {
        for (int waited = 0; waited < delay && !m_stopping; waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (m_stopping)
            return false;
        // open() replaces m_link and m_reply and resends the same request; any other outcome,
        // refusals included, is retried.
        if (open() == "ok")
            return !m_stopping;
        delay = std::min(delay * 2, std::max(reconnectIntervalMs, FirstRetryMs));
    }
    return false;
}

void StreamSession::handle(const Packet &packet)
{
    const uint64_t arrival = arrivalStamps() ? steadyMicroseconds() : 0;
    const bool isHeader = packet.type == PacketType::StreamHeader;
    if (!isHeader && packet.type != PacketType::Video && packet.type != PacketType::Audio)
        return;
    bool newSecond = false;
    if (!isHeader) {
        // Progress is due when the packet's whole second differs from the last one, and always for
        // the first data packet. Example: 1999 then 2000 ms fall in seconds 1 and 2. Audio moves
        // m_lastTime too.
        newSecond = packet.time / 1000 != static_cast<uint64_t>(m_lastTime.load()) / 1000 || !m_hasData;
        m_lastTime = static_cast<long long>(packet.time);
        m_hasData = true;
    }
    DataSink sink;
    std::vector<uint8_t> header;
    {
        std::lock_guard<std::mutex> lock(m_sinkLock);
        if (isHeader) {
            if (!m_header.empty())
                return; // a reconnected stream goes on without a second header
            m_header = encode(packet);
        }
        // With no data sink the packet is lost and no Progress is emitted either.
        if (!m_dataSink)
            return;
        // A copy, so a sink that calls stop() and clears m_dataSink does not destroy the function
        // while it runs.
        sink = m_dataSink;
        // The header goes only to the first sink, just before the first packet that sink sees; a
        // sink set later does not get it again.
        if (!m_headerDelivered && !m_header.empty()) {
            m_headerDelivered = true;
            header = m_header;
        }
    }
    // Sinks run without the lock, so they may stop this very stream.
    if (!header.empty())
        sink(header.data(), header.size(), true);
    if (!isHeader) {
        // With arrival stamps on, video packets carry local steady-clock microseconds in place of
        // the recorder's time; audio keeps its own.
        const std::vector<uint8_t> bytes = encode(arrival > 0 && packet.type == PacketType::Video
                                                      ? Packet { packet.type, packet.flags, arrival, packet.payload }
                                                      : packet);
        sink(bytes.data(), bytes.size(), false);
    }
    if (newSecond)
        emit(StreamEvent::Progress);
}

void StreamSession::emit(StreamEvent event)
{
    EventSink sink;
    {
        std::lock_guard<std::mutex> lock(m_sinkLock);
        sink = m_eventSink;
    }
    if (sink)
        sink(event);
}

} // namespace NorvaleSdk
