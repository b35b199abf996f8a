/*
 * Keeps a playback's range and speed level, and builds the control fields that change its speed,
 * pause, sound and position.
 */
#include "Playback.h"

#include <algorithm>

namespace NorvaleSdk {

using NorvaleWire::Fields;

namespace {
constexpr int SlowestLevel = -4;
constexpr int FastestLevel = 4;
}

Playback::Playback(long long beginSeconds, long long endSeconds)
    : m_begin(beginSeconds)
    , m_end(endSeconds)
{
}

Fields Playback::speed(int level)
{
    // Clamped to -4..4, so a faster() at level 4 sends level 4 again.
    m_level = std::clamp(level, SlowestLevel, FastestLevel);
    return { { "op", "speed" }, { "level", std::to_string(m_level.load()) } };
}

Fields Playback::faster()
{
    return speed(m_level + 1);
}

Fields Playback::slower()
{
    return speed(m_level - 1);
}

Fields Playback::normal()
{
    return speed(0);
}

Fields Playback::pause(bool paused)
{
    return { { "op", paused ? "pause" : "resume" } };
}

Fields Playback::sound(bool on)
{
    return { { "op", "sound" }, { "on", on ? "1" : "0" } };
}

bool Playback::seekTo(long long seconds, Fields &control) const
{
    // The range is inclusive at both ends.
    if (seconds < m_begin || seconds > m_end)
        return false;
    control = { { "op", "seek" }, { "time", std::to_string(seconds) } };
    return true;
}

int Playback::percent(const StreamSession &session) const
{
    if (session.ended())
        return 100;
    if (!session.hasData() || m_end <= m_begin)
        return 0;
    // Example: a range of 1000..1100 s with a last time of 1050000 ms gives 50 %, held to 0..99
    // until the stream ends.
    const long long played = session.lastTimeMs() / 1000 - m_begin;
    return static_cast<int>(std::clamp(played * 100 / (m_end - m_begin), 0LL, 99LL));
}

long long Playback::currentSeconds(const StreamSession &session) const
{
    if (session.ended())
        return m_end;
    if (!session.hasData())
        return m_begin;
    return std::clamp(session.lastTimeMs() / 1000, m_begin, m_end);
}

Fields playbackRequest(const std::string &token, int channel, long long begin, long long end)
{
    return { { "cmd", "playback" },
             { "token", token },
             { "channel", std::to_string(channel) },
             { "begin", std::to_string(begin) },
             { "end", std::to_string(end) } };
}

} // namespace NorvaleSdk
