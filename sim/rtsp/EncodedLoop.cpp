/*
 * Serves endless-stream frames from one stored round of encoded frames: each position is encoded
 * once, on first request, from the live source, and the lock serializes callers.
 */
#include "EncodedLoop.h"

#include <algorithm>
#include <chrono>

namespace NorvaleSim {

EncodedLoop::EncodedLoop(int channelIndex, const std::string &name, const StreamFormat &format, int seconds)
    : m_source(channelIndex, name, format)
    , m_length(static_cast<std::size_t>(std::max(1, format.fps) * std::max(1, seconds)))
{
}

std::shared_ptr<const EncodedFrame> EncodedLoop::frame(uint64_t index)
{
    // With 10 fps and 2 seconds the loop holds 20 frames, so index 25 is position 5.
    const std::size_t position = static_cast<std::size_t>(index % m_length);
    std::lock_guard<std::mutex> lock(m_lock);
    // The clock on the pictures shows when the loop was first watched.
    if (m_frames.empty()) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        m_firstWallFrame = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count())
                           * static_cast<uint64_t>(std::max(1, format().fps)) / 1000;
    }
    // Encodes every missing position up to this one, in order; a failed encode returns null and
    // keeps the frames already stored.
    while (m_frames.size() <= position) {
        auto encoded = m_source.frameAt(m_firstWallFrame + m_frames.size());
        if (!encoded)
            return nullptr;
        m_frames.push_back(std::move(encoded));
    }
    return m_frames[position];
}

} // namespace NorvaleSim
