// What both network libraries keep about one download of a channel's recordings by time:
// its own connection to the recorder, and the file that receives the stream as it comes,
// packet for packet, as the vendors' libraries save their recorders' own streams. The
// recorder sends a download as fast as it can; gaps between recordings are skipped.
#pragma once

#include "StreamSession.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace NorvaleSdk {

class Download
{
public:
    enum class State { Prepared, Running, Done, Failed };
    // Called on the download's thread whenever the position or the state changes.
    using Report = std::function<void(int percent, State state)>;

    Download(RecorderAddress address, const std::string &token, int channel, long long begin, long long end,
             std::string path, ThreadCounter &threads);
    ~Download();
    Download(const Download &) = delete;
    Download &operator=(const Download &) = delete;

    // "ok", "file" when the file cannot be created, or why the recorder refused.
    std::string open();
    void start(Report report);
    // Ends the download and closes the file; safe from inside a report.
    void stop();
    int percent() const;
    State state() const;
    // Seconds of recordings the recorder has in the range.
    long long recordedSeconds() const { return m_recordedSeconds; }

private:
    void take(const uint8_t *data, std::size_t size);
    void ended(StreamEvent event);
    void settle(State state);

    const std::shared_ptr<StreamSession> m_session;
    const std::string m_path;
    long long m_recordedSeconds = 0;

    mutable std::mutex m_lock;
    std::FILE *m_file = nullptr;
    Report m_report;
    State m_state = State::Prepared;
    long long m_coveredMs = 0;
    long long m_lastTimeMs = -1;
};

} // namespace NorvaleSdk
