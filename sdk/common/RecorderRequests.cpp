/*
 * Sends recorder requests (login, logout, live, find) and turns transport results and reply fields
 * into result strings and values. findRecordings uses a connection of its own that a Cancellation
 * can shut down from another thread: attach() links the connection, cancel() shuts it, and
 * detach() unlinks it once the answer is in.
 */
#include "RecorderRequests.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace NorvaleSdk {

using namespace NorvaleWire;

namespace {

constexpr int LogoutTimeoutMs = 1000;

// A transport timeout gives "timeout", any other transport failure "unreachable", and otherwise
// the reply's result field, or "refused" when that field is missing.
std::string exchangeResult(ConnectResult transport, const Fields &reply)
{
    if (transport == ConnectResult::TimedOut)
        return "timeout";
    if (transport != ConnectResult::Ok)
        return "unreachable";
    return field(reply, "result", "refused");
}

// Spans come as begin0/end0, begin1/end1 and so on, up to count.
std::vector<RecordingSpan> spansOf(const Fields &reply)
{
    std::vector<RecordingSpan> spans;
    const long long count = numberField(reply, "count");
    for (long long i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        const RecordingSpan span { numberField(reply, "begin" + index, -1), numberField(reply, "end" + index, -1) };
        if (span.begin < 0 || span.end <= span.begin)
            break; // a reply cut short or garbled: keep what was whole
        spans.push_back(span);
    }
    return spans;
}

// Fourteen digits: year, month, day, hour, minute and second.
std::string compactTime(long long seconds)
{
    int year, month, day, hour, minute, second;
    civilFromSeconds(seconds, year, month, day, hour, minute, second);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", year, month, day, hour, minute, second);
    return text;
}

} // namespace

LoginReply login(const RecorderAddress &address, const std::string &user, const std::string &password)
{
    Fields reply;
    const ConnectResult transport = exchange(address.host, address.port, address.timeoutMs,
                                             { { "cmd", "login" }, { "user", user }, { "password", password } }, reply);
    LoginReply result;
    result.result = exchangeResult(transport, reply);
    result.token = field(reply, "token");
    result.serial = field(reply, "serial");
    result.channels = static_cast<int>(numberField(reply, "channels"));
    // The start channel is 1 when the reply has none.
    result.startChannel = static_cast<int>(numberField(reply, "start", 1));
    return result;
}

void logout(const RecorderAddress &address, const std::string &token)
{
    Fields reply;
    // Waits at most 1000 ms, and the reply is ignored.
    exchange(address.host, address.port, std::min(address.timeoutMs, LogoutTimeoutMs),
             { { "cmd", "logout" }, { "token", token } }, reply);
}

std::string request(const RecorderAddress &address, const Fields &fields)
{
    Fields reply;
    return exchangeResult(exchange(address.host, address.port, address.timeoutMs, fields, reply), reply);
}

Fields liveRequest(const std::string &token, int channel, bool subStream)
{
    return { { "cmd", "live" },
             { "token", token },
             { "channel", std::to_string(channel) },
             { "stream", subStream ? "sub" : "main" } };
}

void Cancellation::cancel()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_cancelled = true;
    // Shuts down the linked connection at once, which cuts off a request still waiting on it.
    if (m_link)
        m_link->shutdown();
}

bool Cancellation::attach(TcpLink *link)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Once cancelled, no connection is attached, so a late attach reports the cancellation.
    if (m_cancelled)
        return false;
    m_link = link;
    return true;
}

void Cancellation::detach()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_link = nullptr;
}

bool Cancellation::cancelled() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_cancelled;
}

FindReply findRecordings(const RecorderAddress &address, const std::string &token, int channel, long long begin,
                         long long end, Cancellation *cancellation)
{
    // A single deadline covers both connecting and asking, so the timeout is not spent twice.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(address.timeoutMs);
    ConnectResult transport;
    const auto link = TcpLink::connectTo(address.host, address.port, address.timeoutMs, transport);
    if (!link)
        return { exchangeResult(transport, {}), {} };
    if (cancellation && !cancellation->attach(link.get()))
        return { "cancelled", {} };
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    Fields reply;
    transport = ask(*link,
                    { { "cmd", "find" },
                      { "token", token },
                      { "channel", std::to_string(channel) },
                      { "begin", std::to_string(begin) },
                      { "end", std::to_string(end) } },
                    std::max(1, static_cast<int>(left.count())), reply);
    if (cancellation) {
        cancellation->detach();
        // A cancel during the request is reported as "cancelled", whatever the transport returned.
        if (cancellation->cancelled())
            return { "cancelled", {} };
    }
    FindReply found { exchangeResult(transport, reply), {} };
    if (found.result == "ok")
        found.recordings = spansOf(reply);
    return found;
}

std::string recordingName(int channel, const RecordingSpan &recording)
{
    // Example: channel 3 gives "ch3_" followed by the two 14-digit times joined by "_" and ".mp4".
    return "ch" + std::to_string(channel) + "_" + compactTime(recording.begin) + "_" + compactTime(recording.end)
        + ".mp4";
}

} // namespace NorvaleSdk
