#pragma once

#include <QPointer>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

namespace Talvenix {

class VideoFrameWorker;

// A player's picture path: a VideoFrameWorker on a thread of its own, started with the
// stream and stopped with it.
class FrameWorkerThread
{
public:
    explicit FrameWorkerThread(QObject *owner);
    ~FrameWorkerThread();

    void start(QVideoSink *sink);
    void setVideoSink(QVideoSink *sink);
    // To the worker while it runs; otherwise straight to the sink. Nothing while the
    // pictures are not wanted.
    void deliver(const QVideoFrame &frame, QVideoSink *sink);
    // Whether anyone sees the pane: a pane shown by none costs no drawing, while its stream
    // stays connected, so that the next picture shows as soon as it is seen again.
    void setPicturesWanted(bool wanted) { m_picturesWanted = wanted; }
    bool picturesWanted() const { return m_picturesWanted; }
    // Blocks until the worker thread has ended (about 100 ms at most).
    void stop();

private:
    QObject *const m_owner;
    QPointer<QThread> m_thread;
    QPointer<VideoFrameWorker> m_worker;
    bool m_picturesWanted = true;
};

} // namespace Talvenix
