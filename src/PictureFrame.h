#pragma once

#include <QVideoFrame>

namespace Talvenix {

// Decoded YUV 4:2:0 pictures as Qt video frames: one copy, plane by plane, no pixel
// conversion. The vendors differ only in the order of the chroma planes.
class PictureFrame
{
public:
    enum class ChromaOrder { VU /* YV12: Y, V, U */, UV /* I420: Y, U, V */ };

    // An invalid frame when the buffer is too short for width x height or the frame
    // cannot be mapped.
    static QVideoFrame fromBuffer(const char *buffer, qint64 size, int width, int height, ChromaOrder order);
};

} // namespace Talvenix
