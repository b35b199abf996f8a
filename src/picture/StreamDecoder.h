#pragma once

#include <functional>
#include <memory>

struct AVCodecContext;
struct AVCodecParameters;
struct AVFrame;
struct AVPacket;

namespace Talvenix {

// One elementary stream of a camera (its pictures or its sound) through libavcodec's
// decoder for the stream's codec, on the thread that reads the stream.
class StreamDecoder
{
public:
    StreamDecoder();
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder &) = delete;
    StreamDecoder &operator=(const StreamDecoder &) = delete;

    // False when libavcodec has no decoder for the stream's codec or refuses it.
    bool open(const AVCodecParameters &parameters);
    bool isOpen() const { return m_context != nullptr; }
    // Every picture or sound block the packet completes goes to `take`; a damaged packet
    // is skipped, as the decoder finds its way back at the next key picture.
    void decode(const AVPacket &packet, const std::function<void(const AVFrame &)> &take);

private:
    struct FreeContext
    {
        void operator()(AVCodecContext *context) const;
    };
    struct FreeFrame
    {
        void operator()(AVFrame *frame) const;
    };

    std::unique_ptr<AVCodecContext, FreeContext> m_context;
    std::unique_ptr<AVFrame, FreeFrame> m_frame;
};

} // namespace Talvenix
