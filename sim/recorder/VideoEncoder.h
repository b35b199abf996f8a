// H.264 through libavcodec's libx264 encoder, shaped like a camera's stream: High profile
// with CABAC and deblocking, held to the format's bit rate (at most a second's worth
// buffered); no latency, no B pictures, one thread, an IDR picture (with its parameter
// sets) on demand and at least as often as the format's key pictures are due.
#pragma once

#include "RecorderConfig.h"

#include <cstdint>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace NorvaleSim {

class VideoEncoder
{
public:
    explicit VideoEncoder(const StreamFormat &format);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder &) = delete;
    VideoEncoder &operator=(const VideoEncoder &) = delete;

    bool isValid() const { return m_context != nullptr; }
    // The picture to paint before the next encode().
    AVFrame *picture();
    bool encode(bool forceKey, std::vector<uint8_t> &bytes, bool &key);

private:
    AVCodecContext *m_context = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
    int64_t m_pts = 0;
};

} // namespace NorvaleSim
