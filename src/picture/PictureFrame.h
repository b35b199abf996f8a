#pragma once

#include "picture/PicturePool.h"
#include "thread/QueuedCall.h"

#include <QByteArray>
#include <QVideoFrame>

namespace Talvenix {

// Decoded YUV 4:2:0 pictures as Qt video frames: one copy, plane by plane, into a buffer
// of the channel's pool, no pixel conversion. The vendors differ only in the order of the
// chroma planes.
class PictureFrame
{
public:
    enum class ChromaOrder { VU /* YV12: Y, V, U */, UV /* I420: Y, U, V */ };

    // An invalid frame when the buffer is too short for width x height or the frame
    // cannot be mapped.
    static QVideoFrame fromBuffer(PicturePool &pool, const char *buffer, qint64 size, int width, int height,
                                  ChromaOrder order);

    // Planes apart, each with its own bytes per line (a decoder's picture with padded
    // lines): Y, U, V. An invalid frame when the frame cannot be had or mapped.
    struct Planes
    {
        const uchar *data[3];
        int bytesPerLine[3];
    };
    static QVideoFrame fromPlanes(PicturePool &pool, const Planes &planes, int width, int height);

    // What a decoder callback hands over, as the channel's ShowVideoFrame (a planar
    // YUV 4:2:0 picture, type 3) or ShowAudioFrame (16-bit PCM at 8000 Hz mono, type
    // 101), emitted on the channel's thread. Anything else, and pictures too short for
    // their size, are dropped.
    template <class Channel>
    static void handOn(Channel &channel, const char *buffer, qint64 size, int width, int height, int type,
                       ChromaOrder order)
    {
        if (size <= 0)
            return;
        if (type == kPicture) {
            const QVideoFrame frame = fromBuffer(channel.pictures(), buffer, size, width, height, order);
            if (frame.isValid())
                QueuedCall::emitSignal(&channel, &Channel::ShowVideoFrame, frame);
        } else if (type == kPcm && buffer) {
            QueuedCall::emitSignal(&channel, &Channel::ShowAudioFrame, QByteArray(buffer, qsizetype(size)), 8000, 1);
        }
    }

private:
    static constexpr int kPicture = 3;
    static constexpr int kPcm = 101;
};

} // namespace Talvenix
