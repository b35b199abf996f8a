#include "picture/PictureScaler.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace Talvenix {

namespace {

// Enough for the image drawn, the one waiting to be drawn and the one being made.
constexpr size_t kPooledImages = 3;

} // namespace

PictureScaler::~PictureScaler()
{
    sws_freeContext(m_context);
}

QImage PictureScaler::scaled(QVideoFrame frame, const QSize &target)
{
    if (!frame.isValid() || target.isEmpty())
        return {};
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    if (format != QVideoFrameFormat::Format_YUV420P && format != QVideoFrameFormat::Format_YV12)
        return frame.toImage().scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!frame.map(QVideoFrame::ReadOnly))
        return {};
    // Written while only the pool holds it; whoever takes the copy shares it from then on.
    QImage &image = freeImage(target);
    const bool done = convert(frame, image);
    frame.unmap();
    return done ? image : QImage();
}

// An image of the pool that only the pool holds, a new pooled one while there is room,
// or else a spare that is made anew.
QImage &PictureScaler::freeImage(const QSize &size)
{
    for (QImage &image : m_images) {
        if (image.size() != size)
            image = QImage(size, QImage::Format_RGB32);
        if (image.isDetached())
            return image;
    }
    if (m_images.size() < kPooledImages) {
        m_images.emplace_back(size, QImage::Format_RGB32);
        return m_images.back();
    }
    m_spare = QImage(size, QImage::Format_RGB32);
    return m_spare;
}

bool PictureScaler::convert(const QVideoFrame &frame, QImage &image)
{
    // Downscaling, which is what panes mostly do, looks the same with the fast filter.
    m_context = sws_getCachedContext(m_context, frame.width(), frame.height(), AV_PIX_FMT_YUV420P, image.width(),
                                     image.height(), AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_context || image.isNull())
        return false;
    const bool swapped = frame.pixelFormat() == QVideoFrameFormat::Format_YV12;
    const uint8_t *planes[] = {frame.bits(0), frame.bits(swapped ? 2 : 1), frame.bits(swapped ? 1 : 2)};
    const int strides[] = {frame.bytesPerLine(0), frame.bytesPerLine(swapped ? 2 : 1), frame.bytesPerLine(swapped ? 1 : 2)};
    uint8_t *target[] = {image.bits()};
    const int targetStrides[] = {int(image.bytesPerLine())};
    return sws_scale(m_context, planes, strides, 0, frame.height(), target, targetStrides) > 0;
}

} // namespace Talvenix
