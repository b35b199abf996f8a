#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWaitCondition>

#include <atomic>

namespace Talvenix {

// Moves pictures into a video sink on a thread of its own. Only the newest three wait,
// so a slow display never builds up latency.
class VideoFrameWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxQueued = 3;

    explicit VideoFrameWorker(QObject *parent = nullptr);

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
    QPointer<QVideoSink> m_sink;
    QList<QVideoFrame> m_queue;
    QMutex m_lock;
    QWaitCondition m_wake;
    std::atomic<bool> m_running{false};
    // Set once by stopWorker; a stop that comes before the loop started must hold too.
    std::atomic<bool> m_stopped{false};
};

} // namespace Talvenix
