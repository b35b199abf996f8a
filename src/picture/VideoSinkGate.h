#pragma once

#include <QVideoFrame>

#include <memory>
#include <mutex>

class QVideoSink;

namespace Talvenix {

// The way pictures enter a pane's video sink from a thread other than the sink's own.
// A sink and whatever it calls into (the video output item) are deleted on the GUI thread
// while a frame worker may be setting a picture on it; so whoever deletes them closes the
// gate first. Closing waits for a picture being set and lets none through afterwards,
// which makes the hand-over safe whichever of pane and player goes first.
class VideoSinkGate
{
public:
    // The sink's gate, made on first asking, on the sink's thread. A sink deleted
    // without its gate being closed closes it as it goes, so that no later picture
    // reaches it.
    static std::shared_ptr<VideoSinkGate> of(QVideoSink *sink);

    explicit VideoSinkGate(QVideoSink *sink);
    VideoSinkGate(const VideoSinkGate &) = delete;
    VideoSinkGate &operator=(const VideoSinkGate &) = delete;

    // Any thread.
    void setVideoFrame(const QVideoFrame &frame);
    // The sink's thread, before the sink or its owner starts to go.
    void close();

private:
    std::mutex m_lock;
    QVideoSink *m_sink;
};

} // namespace Talvenix
