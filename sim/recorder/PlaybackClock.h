// Where a playback stands in recorded time: it advances by one frame period times the
// speed per frame sent, skips the gaps between recordings, and ends at the end of the
// requested range or of the last recording in it.
#pragma once

#include "RecorderConfig.h"

#include <string>
#include <vector>

namespace NorvaleSim {

class PlaybackClock
{
public:
    // Recordings are those of the channel that overlap [begin, end).
    PlaybackClock(std::vector<Recording> recordings, long long begin, long long end, int fps);

    bool hasRecordings() const { return !m_recordings.empty(); }
    bool ended() const;
    long long nowMs() const { return m_nowMs; }
    bool paused() const { return m_paused; }
    bool sound() const { return m_sound; }

    // Applies one control message; returns its entry for the recorder's log.
    std::string apply(const std::string &op, long long value);
    // Moves to the next frame's time (after skipping gaps).
    void advance();

private:
    void skipGaps();

    std::vector<Recording> m_recordings;
    const long long m_endMs;
    const int m_periodMs;
    long long m_nowMs;
    int m_level = 0;
    bool m_paused = false;
    bool m_sound = false;
};

} // namespace NorvaleSim
