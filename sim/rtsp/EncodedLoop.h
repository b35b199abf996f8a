// A few seconds of one stream's moving picture, encoded once and then played over and
// over: every viewer of every restart gets the same bytes, and a watched camera costs
// the encoder only its first round. The loop starts with an IDR picture and holds whole
// groups of pictures, so its end runs into its start as any group boundary does.
#pragma once

#include "LiveSource.h"

#include <memory>
#include <mutex>
#include <vector>

namespace NorvaleSim {

class EncodedLoop
{
public:
    EncodedLoop(int channelIndex, const std::string &name, const StreamFormat &format, int seconds);

    const StreamFormat &format() const { return m_source.format(); }
    // Frame `index` of the endless stream; null when the encoder cannot run.
    std::shared_ptr<const EncodedFrame> frame(uint64_t index);

private:
    std::mutex m_lock;
    LiveSource m_source;
    const std::size_t m_length;
    uint64_t m_firstWallFrame = 0;
    std::vector<std::shared_ptr<const EncodedFrame>> m_frames;
};

} // namespace NorvaleSim
