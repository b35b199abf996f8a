#include "picture/FrameWorkerThread.h"

#include "picture/VideoFrameWorker.h"
#include "thread/HandOver.h"

namespace Talvenix {

FrameWorkerThread::FrameWorkerThread(QObject *owner)
    : m_owner(owner)
{
}

FrameWorkerThread::~FrameWorkerThread()
{
    stop();
}

void FrameWorkerThread::start(QVideoSink *sink)
{
    stop();
    m_thread = new QThread(m_owner);
    m_worker = new VideoFrameWorker;
    m_worker->setVideoSink(sink);
    m_worker->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::started, m_worker, &VideoFrameWorker::processFrames);
    HandOver::watchEnd(m_thread);
    m_thread->start(QThread::InheritPriority);
}

void FrameWorkerThread::setVideoSink(QVideoSink *sink)
{
    if (m_worker)
        m_worker->setVideoSink(sink);
}

void FrameWorkerThread::deliver(const QVideoFrame &frame, QVideoSink *sink)
{
    if (!m_picturesWanted)
        return;
    if (m_worker && m_worker->isRunning())
        m_worker->enqueueFrame(frame);
    else if (sink)
        sink->setVideoFrame(frame);
}

void FrameWorkerThread::stop()
{
    if (m_worker)
        m_worker->stopWorker();
    if (m_thread) {
        m_thread->quit();
        HandOver::join(m_thread);
        delete m_thread.data();
    }
    // Deleted here, once its thread has ended, rather than on that thread's way out:
    // what the worker lets go of (its sink's guard, pictures) is let go of on this
    // thread, in order with what this thread does next.
    delete m_worker.data();
    m_thread = nullptr;
    m_worker = nullptr;
}

} // namespace Talvenix
