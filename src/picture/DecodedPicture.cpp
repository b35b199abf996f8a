/*
 * Turns libavcodec pictures into pooled YUV 4:2:0 Qt frames. toFrame copies YUV420P and full-range
 * YUVJ420P pictures plane by plane through PictureFrame. It hands every other format to converted,
 * which writes into a frame of the same pool through one cached libswscale context.
 */
#include "picture/DecodedPicture.h"

#include "picture/PictureFrame.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace Talvenix {

DecodedPicture::DecodedPicture() = default;

DecodedPicture::~DecodedPicture()
{
    sws_freeContext(m_converter);
}

QVideoFrame DecodedPicture::toFrame(const AVFrame &picture)
{
    if (picture.width < 1 || picture.height < 1)
        return {};
    const auto format = AVPixelFormat(picture.format);
    if (format != AV_PIX_FMT_YUV420P && format != AV_PIX_FMT_YUVJ420P)
        return converted(picture);
    const PictureFrame::Planes planes{{picture.data[0], picture.data[1], picture.data[2]},
                                      {picture.linesize[0], picture.linesize[1], picture.linesize[2]}};
    return PictureFrame::fromPlanes(m_pool, planes, picture.width, picture.height);
}

QVideoFrame DecodedPicture::converted(const AVFrame &picture)
{
    // sws_getCachedContext keeps the old context while size and formats match, and rebuilds it
    // when they change, so one context serves a whole stream.
    m_converter = sws_getCachedContext(m_converter, picture.width, picture.height, AVPixelFormat(picture.format),
                                       picture.width, picture.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                       nullptr, nullptr);
    if (!m_converter)
        return {};
    QVideoFrame frame = m_pool.frame(QSize(picture.width, picture.height));
    if (!frame.isValid() || !frame.map(QVideoFrame::WriteOnly))
        return {};
    // The target is planar, so only three planes are written and the fourth slot stays null with
    // stride 0.
    uint8_t *const target[4] = {frame.bits(0), frame.bits(1), frame.bits(2), nullptr};
    const int targetLines[4] = {frame.bytesPerLine(0), frame.bytesPerLine(1), frame.bytesPerLine(2), 0};
    sws_scale(m_converter, picture.data, picture.linesize, 0, picture.height, target, targetLines);
    frame.unmap();
    return frame;
}

} // namespace Talvenix
