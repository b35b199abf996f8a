/*
 * Copies a mapped frame's first eight plane-0 bytes as the stamp; 0 when unmappable or shorter.
 */
#include "PictureStamp.h"

#include <cstring>

uint64_t PictureStamp::of(QVideoFrame frame)
{
    uint64_t stamp = 0;
    if (!frame.map(QVideoFrame::ReadOnly))
        return 0;
    if (frame.mappedBytes(0) >= int(sizeof stamp))
        std::memcpy(&stamp, frame.bits(0), sizeof stamp);
    frame.unmap();
    return stamp;
}
