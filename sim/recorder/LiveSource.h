// The live picture of one channel in one stream format, encoded once and shared by every
// viewer: frames follow the wall clock (frame n is due at n / fps seconds of the epoch),
// are encoded on demand by whichever viewer needs them first and are kept for a second
// so the other viewers get the same bytes.
#pragma once

#include "ChannelPicture.h"
#include "VideoEncoder.h"

#include <deque>
#include <memory>
#include <mutex>

namespace NorvaleSim {

struct EncodedFrame
{
    uint64_t index = 0;
    bool key = false;
    std::vector<uint8_t> bytes;
};

class LiveSource
{
public:
    LiveSource(int channelIndex, const std::string &name, const StreamFormat &format);

    const StreamFormat &format() const { return m_format; }
    // Null when the encoder cannot run or the frame is older than what is kept.
    std::shared_ptr<const EncodedFrame> frameAt(uint64_t index);
    // The next frame encoded is an IDR picture (a viewer joins or has skipped frames),
    // unless key pictures come at regular times only.
    void requestKeyFrame();

private:
    bool regularKeyFrames() const;
    bool keyFrameDue(uint64_t index) const;
    std::shared_ptr<const EncodedFrame> encode(uint64_t index);

    const StreamFormat m_format;
    ChannelPicture m_picture;
    std::mutex m_lock;
    VideoEncoder m_encoder;
    std::deque<std::shared_ptr<const EncodedFrame>> m_recent;
    bool m_keyRequested = true;
};

// 16-bit tone of a channel as G.711 mu-law, continuous across blocks.
std::vector<uint8_t> toneBlock(int channelIndex, uint64_t firstSample, int samples);
// "yyyy-MM-dd HH:mm:ss" of naive calendar seconds.
std::string clockText(long long seconds);

} // namespace NorvaleSim
