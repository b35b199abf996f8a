#pragma once

#include <QList>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Talvenix {

class VideoSinkGate;

// Moves pictures into a video sink on a thread of its own. Only the newest three wait,
// so a slow display never builds up latency.
class VideoFrameWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxQueued = 3;

    explicit VideoFrameWorker(QObject *parent = nullptr);
    // May run on another thread once the worker's own thread has ended.
    ~VideoFrameWorker() override;

    void setVideoSink(QVideoSink *sink);
    void enqueueFrame(const QVideoFrame &frame);
    void stopWorker();
    bool isRunning() const { return m_running.load(); }
    int queued();

Q_SIGNALS:
    void frameProcessed();

public Q_SLOTS:
    void processFrames();

private:
    // Called with the lock held; returns with it released.
    void deliverOne(std::unique_lock<std::mutex> &lock);

    // Standard primitives rather than QMutex/QWaitCondition: the thread sanitizer sees
    // every hand-over through them, also with a Qt that was not built for it.
    // The sink is reached through its gate: the GUI thread may delete it at any moment.
    std::shared_ptr<VideoSinkGate> m_gate;
    QList<QVideoFrame> m_queue;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::atomic<bool> m_running{false};
    // Set once by stopWorker; a stop that comes before the loop started must hold too.
    std::atomic<bool> m_stopped{false};
};

} // namespace Talvenix
