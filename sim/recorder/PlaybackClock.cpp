/*
 * Tracks playback time in milliseconds over recordings sorted by begin; construction, advance and
 * seek all finish in skipGaps, which moves into the next recording or to the end.
 */
#include "PlaybackClock.h"

#include <algorithm>

namespace NorvaleSim {

PlaybackClock::PlaybackClock(std::vector<Recording> recordings, long long begin, long long end, int fps)
    : m_recordings(std::move(recordings))
    , m_endMs(end * 1000)
    , m_periodMs(1000 / std::max(1, fps))
    , m_nowMs(begin * 1000)
{
    // skipGaps takes the first recording that ends after now, which is the next one only when they
    // are sorted by begin.
    std::sort(m_recordings.begin(), m_recordings.end(),
              [](const Recording &a, const Recording &b) { return a.begin < b.begin; });
    skipGaps();
}

bool PlaybackClock::ended() const
{
    return m_nowMs >= m_endMs;
}

void PlaybackClock::skipGaps()
{
    for (const Recording &recording : m_recordings) {
        if (m_nowMs < recording.end * 1000) {
            m_nowMs = std::max(m_nowMs, recording.begin * 1000);
            return;
        }
    }
    m_nowMs = m_endMs;
}

void PlaybackClock::advance()
{
    // The speed level shifts the frame period: at 25 fps level 2 steps 160 ms per frame, level -2
    // steps 10 ms; the 1 ms floor keeps time moving.
    const long long step = m_level >= 0 ? m_periodMs << m_level : m_periodMs >> -m_level;
    m_nowMs = std::min(m_endMs, m_nowMs + std::max(1LL, step));
    skipGaps();
}

std::string PlaybackClock::apply(const std::string &op, long long value)
{
    if (op == "pause" || op == "resume") {
        m_paused = op == "pause";
        return op;
    }
    if (op == "speed") {
        // Levels run from one sixteenth to sixteen times normal speed.
        m_level = static_cast<int>(std::clamp(value, -4LL, 4LL));
        return "speed=" + std::to_string(m_level);
    }
    if (op == "seek") {
        m_nowMs = std::min(m_endMs, value * 1000);
        skipGaps();
        return "seek=" + std::to_string(value);
    }
    if (op == "sound") {
        m_sound = value != 0;
        return "sound=" + std::to_string(value);
    }
    // Unknown operations change no state.
    return "unknown=" + op;
}

} // namespace NorvaleSim
