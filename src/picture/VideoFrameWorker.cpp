#include "picture/VideoFrameWorker.h"

#include "picture/VideoSinkGate.h"

namespace Talvenix {

namespace {
constexpr std::chrono::milliseconds kWait{100}; // bounds how long a stop takes to be noticed
}

VideoFrameWorker::VideoFrameWorker(QObject *parent)
    : QObject(parent)
{
}

// The loop lets go of the lock last of all: taking it here orders the deletion after
// the loop's last step, whichever thread deletes.
VideoFrameWorker::~VideoFrameWorker()
{
    std::lock_guard lock(m_lock);
    m_queue.clear();
}

void VideoFrameWorker::setVideoSink(QVideoSink *sink)
{
    std::shared_ptr<VideoSinkGate> gate = sink ? VideoSinkGate::of(sink) : nullptr;
    std::lock_guard lock(m_lock);
    m_gate.swap(gate);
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
    std::lock_guard lock(m_lock);
    m_stopped = true;
    m_running = false;
    m_queue.clear();
    m_wake.notify_all();
}

// The stop flag is read under the lock, so the loop ends only after stopWorker has let
// go of it: the worker may be deleted right after this returns.
void VideoFrameWorker::processFrames()
{
    std::unique_lock lock(m_lock);
    m_running = !m_stopped;
    while (!m_stopped) {
        if (m_queue.isEmpty())
            m_wake.wait_for(lock, kWait);
        if (m_stopped || m_queue.isEmpty())
            continue;
        deliverOne(lock);
        lock.lock();
    }
    m_running = false;
}

// The picture goes to the sink set now (it may be replaced or vanish meanwhile), outside
// the lock; it is released on return, before the caller takes the lock again.
void VideoFrameWorker::deliverOne(std::unique_lock<std::mutex> &lock)
{
    const QVideoFrame frame = m_queue.takeFirst();
    const std::shared_ptr<VideoSinkGate> gate = m_gate;
    lock.unlock();
    if (gate)
        gate->setVideoFrame(frame);
    Q_EMIT frameProcessed();
}

} // namespace Talvenix
