#include "picture/StreamDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace Talvenix {

void StreamDecoder::FreeContext::operator()(AVCodecContext *context) const
{
    avcodec_free_context(&context);
}

void StreamDecoder::FreeFrame::operator()(AVFrame *frame) const
{
    av_frame_free(&frame);
}

StreamDecoder::StreamDecoder() = default;
StreamDecoder::~StreamDecoder() = default;

// One thread per stream: a wall of sixteen panes already keeps every core busy, and a
// decoder's own threads would add a picture of delay each.
bool StreamDecoder::open(const AVCodecParameters &parameters)
{
    const AVCodec *codec = avcodec_find_decoder(parameters.codec_id);
    if (!codec)
        return false;
    std::unique_ptr<AVCodecContext, FreeContext> context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), &parameters) < 0)
        return false;
    context->thread_count = 1;
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        return false;
    m_frame.reset(av_frame_alloc());
    if (!m_frame)
        return false;
    m_context = std::move(context);
    return true;
}

void StreamDecoder::decode(const AVPacket &packet, const std::function<void(const AVFrame &)> &take)
{
    if (!m_context || avcodec_send_packet(m_context.get(), &packet) < 0)
        return;
    while (avcodec_receive_frame(m_context.get(), m_frame.get()) == 0) {
        take(*m_frame);
        av_frame_unref(m_frame.get());
    }
}

} // namespace Talvenix
