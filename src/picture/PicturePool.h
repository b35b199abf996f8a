#pragma once

#include <QSize>
#include <QVideoFrame>

#include <memory>

namespace Talvenix {

// The memory of one channel's decoded pictures, used again and again: a frame's buffer
// returns here when the last holder of the frame (queue, sink, video output, screenshot)
// lets go, so a stream of pictures costs no allocation and no fresh pages per picture.
// Thread-safe; frames may outlive the pool.
class PicturePool
{
public:
    PicturePool();
    ~PicturePool();
    PicturePool(const PicturePool &) = delete;
    PicturePool &operator=(const PicturePool &) = delete;

    // A planar YUV 4:2:0 frame of `size` in a reused buffer, unmapped; its content is
    // whatever the buffer held before. Invalid for an empty size.
    QVideoFrame frame(const QSize &size);

    // Buffers waiting for their next picture.
    int idleBuffers() const;

    class Shelf;

private:
    std::shared_ptr<Shelf> m_shelf;
};

} // namespace Talvenix
