// The short request/reply exchanges with a recorder: log in, log out, pan-tilt-zoom, and
// the search for recordings.
#pragma once

#include "StreamSession.h"

#include <mutex>
#include <string>
#include <vector>

namespace NorvaleSdk {

struct LoginReply
{
    // "ok", "unreachable", "timeout", or the recorder's reason: "bad-password", "no-user",
    // "locked", "too-many".
    std::string result;
    std::string token;
    std::string serial;
    int channels = 0;
    int startChannel = 1;
};

LoginReply login(const RecorderAddress &address, const std::string &user, const std::string &password);
void logout(const RecorderAddress &address, const std::string &token);
// "ok", "unreachable", "timeout" or the recorder's reason.
std::string request(const RecorderAddress &address, const NorvaleWire::Fields &fields);

NorvaleWire::Fields liveRequest(const std::string &token, int channel, bool subStream);

// Lets another thread call off an exchange under way: its connection is cut, so the
// exchange ends at once instead of waiting for a recorder that may never answer.
class Cancellation
{
public:
    void cancel();
    // The exchange's connection while it is open; false once cancelled.
    bool attach(NorvaleWire::TcpLink *link);
    void detach();
    bool cancelled() const;

private:
    mutable std::mutex m_lock;
    NorvaleWire::TcpLink *m_link = nullptr;
    bool m_cancelled = false;
};

// One recording as the recorder reports it, in naive seconds.
struct RecordingSpan
{
    long long begin = 0;
    long long end = 0;
};

struct FindReply
{
    // "ok", "unreachable", "timeout", "cancelled", or the recorder's reason: "bad-token",
    // "no-channel", "bad-range".
    std::string result;
    std::vector<RecordingSpan> recordings; // the earliest first
};

// The recordings of a channel that overlap [begin, end). The whole exchange, connecting
// included, takes at most address.timeoutMs.
FindReply findRecordings(const RecorderAddress &address, const std::string &token, int channel, long long begin,
                         long long end, Cancellation *cancellation = nullptr);
// The file name a recording is reported under.
std::string recordingName(int channel, const RecordingSpan &recording);

} // namespace NorvaleSdk
