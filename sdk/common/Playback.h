// What both network libraries keep about one playback: its range, its speed level and the
// control messages that go to the recorder.
#pragma once

#include "StreamSession.h"

#include <atomic>

namespace NorvaleSdk {

class Playback
{
public:
    Playback(long long beginSeconds, long long endSeconds);

    long long begin() const { return m_begin; }
    long long end() const { return m_end; }

    // Speed in steps of a factor of two: -4 (1/16) .. 0 (normal) .. 4 (16 times).
    NorvaleWire::Fields faster();
    NorvaleWire::Fields slower();
    NorvaleWire::Fields normal();
    static NorvaleWire::Fields pause(bool paused);
    static NorvaleWire::Fields sound(bool on);
    // False when the time lies outside the range.
    bool seekTo(long long seconds, NorvaleWire::Fields &control) const;

    // Position from what the stream has delivered so far.
    int percent(const StreamSession &session) const;
    long long currentSeconds(const StreamSession &session) const;

private:
    NorvaleWire::Fields speed(int level);

    const long long m_begin;
    const long long m_end;
    std::atomic<int> m_level { 0 };
};

// Fields of a playback request for a range.
NorvaleWire::Fields playbackRequest(const std::string &token, int channel, long long begin, long long end);

} // namespace NorvaleSdk
