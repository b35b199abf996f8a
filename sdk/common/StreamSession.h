// The client side of one live or playback stream: its own connection to the recorder and
// a reader thread that hands the stream on, notices drops, and reconnects when asked to.
#pragma once

#include "LibraryState.h"
#include "TcpLink.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace NorvaleSdk {

struct RecorderAddress
{
    std::string host;
    uint16_t port = 0;
    int timeoutMs = 5000;
};

enum class StreamEvent { Dropped, Reconnected, Ended, Progress };

class StreamSession : public std::enable_shared_from_this<StreamSession>
{
public:
    // Bytes of whole packets; isHeader marks the stream header, which is handed on once.
    using DataSink = std::function<void(const uint8_t *data, std::size_t size, bool isHeader)>;
    using EventSink = std::function<void(StreamEvent event)>;

    StreamSession(RecorderAddress address, NorvaleWire::Fields request, ThreadCounter &threads);
    ~StreamSession();

    // Connects and asks for the stream: "ok", "unreachable", "timeout" or the recorder's reason.
    std::string open();
    void start(bool reconnect, int reconnectIntervalMs, int stallTimeoutMs);
    void setDataSink(DataSink sink);
    void setEventSink(EventSink sink);
    bool sendControl(const NorvaleWire::Fields &fields);
    // Safe from inside a sink: the thread then finishes on its own.
    void stop();

    long long lastTimeMs() const { return m_lastTime.load(); }
    // The recorder's reply to the request, once open() has read it.
    const NorvaleWire::Fields &reply() const { return m_reply; }
    bool ended() const { return m_ended.load(); }
    bool hasData() const { return m_hasData.load(); }

private:
    void run(bool reconnect, int reconnectIntervalMs, int stallTimeoutMs);
    bool readUntilBroken(int stallTimeoutMs);
    bool reconnectUntilStopped(int reconnectIntervalMs);
    void handle(const NorvaleWire::Packet &packet);
    void emit(StreamEvent event);
    std::shared_ptr<NorvaleWire::TcpLink> link() const;

    const RecorderAddress m_address;
    const NorvaleWire::Fields m_request;
    ThreadCounter &m_threads;
    mutable std::mutex m_lock;
    std::shared_ptr<NorvaleWire::TcpLink> m_link;
    std::thread m_thread;
    std::atomic<bool> m_stopping { false };
    std::mutex m_sinkLock;
    DataSink m_dataSink;
    EventSink m_eventSink;
    NorvaleWire::Fields m_reply;
    std::vector<uint8_t> m_header;
    bool m_headerDelivered = false;
    std::atomic<long long> m_lastTime { 0 };
    std::atomic<bool> m_ended { false };
    std::atomic<bool> m_hasData { false };
};

} // namespace NorvaleSdk
