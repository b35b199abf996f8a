#include "VideoFrameWorker.h"

namespace Talvenix {

namespace {
constexpr std::chrono::milliseconds kWait{100}; // bounds how long a stop takes to be noticed
}

VideoFrameWorker::VideoFrameWorker(QObject *parent)
    : QObject(parent)
{
}

void VideoFrameWorker::setVideoSink(QVideoSink *sink)
{
    std::lock_guard lock(m_lock);
    m_sink = sink;
}

void VideoFrameWorker::enqueueFrame(const QVideoFrame &frame)
{
    if (!m_running)
        return;
    std::lock_guard lock(m_lock);
    while (m_queue.size() >= kMaxQueued)
        m_queue.removeFirst();
    m_queue.append(frame);
    m_wake.notify_one();
}

int VideoFrameWorker::queued()
{
    std::lock_guard lock(m_lock);
    return int(m_queue.size());
}

void VideoFrameWorker::stopWorker()
{
    m_stopped = true;
    m_running = false;
    std::lock_guard lock(m_lock);
    m_wake.notify_all();
    m_queue.clear();
}

void VideoFrameWorker::processFrames()
{
    m_running = !m_stopped;
    while (m_running && !m_stopped) {
        std::unique_lock lock(m_lock);
        if (m_queue.isEmpty())
            m_wake.wait_for(lock, kWait);
        if (m_queue.isEmpty())
            continue;
        const QVideoFrame frame = m_queue.takeFirst();
        // The sink may be replaced or vanish meanwhile; this picture goes to the one set now.
        const QPointer<QVideoSink> sink = m_sink;
        lock.unlock();
        if (sink)
            sink->setVideoFrame(frame);
        Q_EMIT frameProcessed();
    }
    m_running = false;
}

} // namespace Talvenix
