/*
 * Downloads a channel's recordings over a StreamSession of its own, writing every data block to a
 * file and estimating progress from the times of video packets. Calls go open(), then start();
 * stop() may come at any time. m_lock guards the file, the report, the state and the covered time,
 * and reports are made outside it so that they may call back in.
 */
#include "Download.h"

#include "RecorderRequests.h"

#include <algorithm>

namespace NorvaleSdk {

using namespace NorvaleWire;

namespace {
// A recorder that sends nothing for this long has gone.
constexpr int StallTimeoutMs = 10000;
// Longer steps between pictures are gaps between recordings, not recorded time.
constexpr long long LongestStepMs = 1000;

Fields downloadRequest(const std::string &token, int channel, long long begin, long long end)
{
    return { { "cmd", "download" },
             { "token", token },
             { "channel", std::to_string(channel) },
             { "begin", std::to_string(begin) },
             { "end", std::to_string(end) } };
}
} // namespace

Download::Download(RecorderAddress address, const std::string &token, int channel, long long begin, long long end,
                   std::string path, ThreadCounter &threads)
    : m_session(std::make_shared<StreamSession>(std::move(address), downloadRequest(token, channel, begin, end),
                                                threads))
    , m_path(std::move(path))
{
}

Download::~Download()
{
    stop();
}

std::string Download::open()
{
    const std::string result = m_session->open();
    // On refusal the session is stopped and the recorder's reason is returned.
    if (result != "ok") {
        m_session->stop();
        return result;
    }
    m_recordedSeconds = numberField(m_session->reply(), "recorded");
    std::FILE *file = std::fopen(m_path.c_str(), "wb");
    if (!file) {
        m_session->stop();
        return "file";
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_file = file;
    return "ok";
}

void Download::start(Report report)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Starts only once, from Prepared, with the file open; any later call does nothing.
        if (!m_file || m_state != State::Prepared)
            return;
        m_report = std::move(report);
        m_state = State::Running;
    }
    // The sinks capture this; the destructor's stop() ends the session before the members go away.
    m_session->setDataSink([this](const uint8_t *data, std::size_t size, bool) { take(data, size); });
    m_session->setEventSink([this](StreamEvent event) { ended(event); });
    m_session->start(false, 0, StallTimeoutMs);
}

void Download::take(const uint8_t *data, std::size_t size)
{
    PacketType type;
    uint8_t flags;
    uint32_t length;
    uint64_t time;
    Report report;
    int position = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_file || m_state != State::Running)
            return;
        // Every block goes to the file unchanged; a short write fails the download.
        if (std::fwrite(data, 1, size, m_file) != size) {
            m_state = State::Failed;
            report = m_report;
        } else if (size >= HeaderSize && decodeHeader(data, type, flags, length, time) && type == PacketType::Video) {
            // Example: video times 1000, 1040, 5000 and 5040 ms give steps of 0, 40, 3960 (a gap,
            // not counted) and 40, which covers 80 ms.
            const long long step = m_lastTimeMs < 0 ? 0 : static_cast<long long>(time) - m_lastTimeMs;
            m_coveredMs += step > 0 && step <= LongestStepMs ? step : 0;
            m_lastTimeMs = static_cast<long long>(time);
            report = m_report;
        }
    }
    // Read and reported after the lock is released, since percent() and state() take it again.
    position = percent();
    if (report)
        report(position, state());
    if (state() == State::Failed)
        m_session->stop();
}

void Download::ended(StreamEvent event)
{
    // Other events leave the state alone.
    if (event == StreamEvent::Ended)
        settle(State::Done);
    else if (event == StreamEvent::Dropped)
        settle(State::Failed);
}

// The file is closed before the outcome is told, so that the one told may use it.
void Download::settle(State state)
{
    Report report;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Only a running download settles, so the outcome is reported once.
        if (m_state != State::Running)
            return;
        // A failed close turns Done into Failed.
        if (m_file && (std::fclose(m_file) != 0) && state == State::Done)
            state = State::Failed;
        m_file = nullptr;
        m_state = state;
        report = m_report;
    }
    if (report)
        report(percent(), state);
}

void Download::stop()
{
    m_session->stop();
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_report = nullptr;
}

int Download::percent() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_state == State::Done)
        return 100;
    if (m_recordedSeconds <= 0)
        return 0;
    // covered ms / (seconds * 10) is the percentage: 120 recorded seconds with 60000 ms covered
    // gives 50, capped at 99 until the download is done.
    return static_cast<int>(std::min<long long>(99, m_coveredMs / (m_recordedSeconds * 10)));
}

Download::State Download::state() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_state;
}

} // namespace NorvaleSdk
