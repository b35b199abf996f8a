#pragma once

#include "picture/PicturePool.h"

#include <QVideoFrame>

struct AVFrame;
struct SwsContext;

namespace Talvenix {

// libavcodec's pictures as the vendors' are: planar YUV 4:2:0 frames of a pool. Most
// cameras' H.264 and H.265 decode to that already and are copied plane by plane; any
// other layout (4:2:2, semi-planar) is converted by libswscale.
class DecodedPicture
{
public:
    DecodedPicture();
    ~DecodedPicture();
    DecodedPicture(const DecodedPicture &) = delete;
    DecodedPicture &operator=(const DecodedPicture &) = delete;

    // Invalid for a picture without size or of a layout libswscale cannot read.
    QVideoFrame toFrame(const AVFrame &picture);

private:
    QVideoFrame converted(const AVFrame &picture);

    PicturePool m_pool;
    SwsContext *m_converter = nullptr;
};

} // namespace Talvenix
