/*
 * Wraps a libx264 encoder from libavcodec for one stream format: the constructor sets it up and
 * opens it, picture() hands out the frame to paint, and encode() sends that frame and gathers the
 * packets that come back. When the codec is missing, the size is not positive or opening fails,
 * m_context is null and encode() returns false.
 */
#include "VideoEncoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

namespace NorvaleSim {

VideoEncoder::VideoEncoder(const StreamFormat &format)
{
    const AVCodec *codec = avcodec_find_encoder_by_name("libx264");
    if (!codec || format.width <= 0 || format.height <= 0)
        return;
    m_context = avcodec_alloc_context3(codec);
    // 4:2:0 needs even sizes: a width of 353 is rounded down to 352.
    m_context->width = format.width & ~1;
    m_context->height = format.height & ~1;
    m_context->time_base = AVRational { 1, format.fps };
    m_context->framerate = AVRational { format.fps, 1 };
    m_context->pix_fmt = AV_PIX_FMT_YUV420P;
    // At 25 fps, keyFrameSeconds 0 or 1 gives a key picture every 25 frames; 4 gives one every
    // 100.
    m_context->gop_size = format.fps * std::max(1, format.keyFrameSeconds);
    m_context->max_b_frames = 0;
    m_context->thread_count = 1;
    m_context->bit_rate = format.bitRate;
    // A peak rate and buffer equal to the average hold the stream close to the bit rate, with
    // about one second of buffer.
    m_context->rc_max_rate = format.bitRate;
    m_context->rc_buffer_size = format.bitRate;
    // The cheapest analysis x264 has, which one farm needs for dozens of channels, with
    // what that preset leaves out and every camera's stream has put back: CABAC,
    // deblocking and the 8x8 transform of High profile.
    av_opt_set(m_context->priv_data, "preset", "ultrafast", 0);
    av_opt_set(m_context->priv_data, "tune", "zerolatency", 0);
    av_opt_set(m_context->priv_data, "x264-params", "cabac=1:deblock=0,0:8x8dct=1", 0);
    av_opt_set(m_context->priv_data, "profile", "high", 0);
    av_opt_set_int(m_context->priv_data, "forced-idr", 1, 0);
    if (avcodec_open2(m_context, codec, nullptr) < 0) {
        avcodec_free_context(&m_context);
        return;
    }
    m_frame = av_frame_alloc();
    m_frame->format = AV_PIX_FMT_YUV420P;
    m_frame->width = m_context->width;
    m_frame->height = m_context->height;
    av_frame_get_buffer(m_frame, 0);
    m_packet = av_packet_alloc();
}

VideoEncoder::~VideoEncoder()
{
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    avcodec_free_context(&m_context);
}

AVFrame *VideoEncoder::picture()
{
    // Painting must not write into a buffer the encoder still references; this gives the frame its
    // own buffer when needed.
    av_frame_make_writable(m_frame);
    return m_frame;
}

bool VideoEncoder::encode(bool forceKey, std::vector<uint8_t> &bytes, bool &key)
{
    if (!m_context)
        return false;
    m_frame->pts = m_pts++;
    m_frame->pict_type = forceKey ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    if (avcodec_send_frame(m_context, m_frame) < 0)
        return false;
    bytes.clear();
    key = false;
    // Drains every ready packet; key is true when any of them is a key packet, and no packet at
    // all returns false.
    while (avcodec_receive_packet(m_context, m_packet) == 0) {
        bytes.insert(bytes.end(), m_packet->data, m_packet->data + m_packet->size);
        key = key || (m_packet->flags & AV_PKT_FLAG_KEY);
        av_packet_unref(m_packet);
    }
    return !bytes.empty();
}

} // namespace NorvaleSim
