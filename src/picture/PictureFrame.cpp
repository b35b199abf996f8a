#include "picture/PictureFrame.h"

#include <cstring>

namespace Talvenix {

namespace {

// Row by row where the frame pads its lines; one block copy where it does not.
void copyPlane(uchar *target, int targetStride, const char *source, int width, int height)
{
    if (targetStride == width) {
        std::memcpy(target, source, size_t(width) * size_t(height));
        return;
    }
    for (int row = 0; row < height; ++row)
        std::memcpy(target + qsizetype(row) * targetStride, source + qsizetype(row) * width, size_t(width));
}

} // namespace

QVideoFrame PictureFrame::fromBuffer(PicturePool &pool, const char *buffer, qint64 size, int width, int height,
                                     ChromaOrder order)
{
    if (!buffer || width < 1 || height < 1)
        return {};
    const qint64 ySize = qint64(width) * height;
    const qint64 chromaSize = ySize / 4;
    if (size < ySize + 2 * chromaSize)
        return {};
    QVideoFrame frame = pool.frame(QSize(width, height));
    if (!frame.isValid() || !frame.map(QVideoFrame::WriteOnly))
        return {};
    const char *first = buffer + ySize;
    const char *second = first + chromaSize;
    const char *u = order == ChromaOrder::UV ? first : second;
    const char *v = order == ChromaOrder::UV ? second : first;
    copyPlane(frame.bits(0), frame.bytesPerLine(0), buffer, width, height);
    copyPlane(frame.bits(1), frame.bytesPerLine(1), u, width / 2, height / 2);
    copyPlane(frame.bits(2), frame.bytesPerLine(2), v, width / 2, height / 2);
    frame.unmap();
    return frame;
}

} // namespace Talvenix
