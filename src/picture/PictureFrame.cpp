/*
 * Copies decoded YUV 4:2:0 pictures into pool frames. fromBuffer splits one contiguous buffer into
 * a Y plane and two quarter-size chroma planes in the given order. It passes them to fromPlanes,
 * which maps a pool frame for writing and copies each plane to the frame's own strides.
 */
#include "picture/PictureFrame.h"

#include <cstring>

namespace Talvenix {

namespace {

// Row by row where either side pads its lines; one block copy where neither does.
void copyPlane(uchar *target, int targetStride, const uchar *source, int sourceStride, int width, int height)
{
    if (targetStride == width && sourceStride == width) {
        std::memcpy(target, source, size_t(width) * size_t(height));
        return;
    }
    for (int row = 0; row < height; ++row)
        std::memcpy(target + qsizetype(row) * targetStride, source + qsizetype(row) * sourceStride, size_t(width));
}

} // namespace

QVideoFrame PictureFrame::fromBuffer(PicturePool &pool, const char *buffer, qint64 size, int width, int height,
                                     ChromaOrder order)
{
    if (!buffer || width < 1 || height < 1)
        return {};
    const qint64 ySize = qint64(width) * height;
    const qint64 chromaSize = ySize / 4;
    // For example, 640x480 needs 307200 luma bytes plus two 76800-byte chroma planes, 460800 in
    // all; a shorter buffer gives an invalid frame.
    if (size < ySize + 2 * chromaSize)
        return {};
    const auto *luma = reinterpret_cast<const uchar *>(buffer);
    const uchar *first = luma + ySize;
    const uchar *second = first + chromaSize;
    const bool uFirst = order == ChromaOrder::UV;
    return fromPlanes(pool, {{luma, uFirst ? first : second, uFirst ? second : first}, {width, width / 2, width / 2}},
                      width, height);
}

QVideoFrame PictureFrame::fromPlanes(PicturePool &pool, const Planes &planes, int width, int height)
{
    QVideoFrame frame = pool.frame(QSize(width, height));
    if (!frame.isValid() || !frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int plane = 0; plane < 3; ++plane) {
        // Chroma planes are half width and half height, so a 641-wide picture copies 320 chroma
        // bytes per row.
        const int shift = plane == 0 ? 0 : 1;
        copyPlane(frame.bits(plane), frame.bytesPerLine(plane), planes.data[plane], planes.bytesPerLine[plane],
                  width >> shift, height >> shift);
    }
    frame.unmap();
    return frame;
}

} // namespace Talvenix
