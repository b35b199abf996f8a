#include "VideoFrameWorker.h"

#include <QSignalSpy>
#include <QThread>
#include <QVideoFrameFormat>
#include <QtTest>

#include <memory>

using namespace Talvenix;


class TestVideoFrameWorker : public QObject
{
    Q_OBJECT

private:
    QThread m_thread;
    VideoFrameWorker *m_worker = nullptr;

    static QVideoFrame frame(int stamp)
    {
        QVideoFrame f(QVideoFrameFormat(QSize(16, 16), QVideoFrameFormat::Format_YUV420P));
        f.setStartTime(stamp);
        return f;
    }

    void startWorker(QVideoSink *sink)
    {
        m_worker = new VideoFrameWorker;
        m_worker->setVideoSink(sink);
        m_worker->moveToThread(&m_thread);
        connect(&m_thread, &QThread::started, m_worker, &VideoFrameWorker::processFrames);
        connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
        QTRY_VERIFY(m_worker->isRunning());
    }

private Q_SLOTS:
    void cleanup()
    {
        if (m_worker)
            m_worker->stopWorker();
        m_thread.quit();
        QVERIFY(m_thread.wait(5000));
        m_worker = nullptr;
    }

    void picturesBeforeTheLoopAreDropped()
    {
        VideoFrameWorker worker;
        worker.enqueueFrame(frame(1));
        QCOMPARE(worker.queued(), 0);
    }

    void keepsOnlyTheNewestThree()
    {
        QVideoSink sink;
        QSignalSpy shown(&sink, &QVideoSink::videoFrameChanged);
        startWorker(&sink);
        // The first picture reaches the sink; while it is shown, ten more arrive.
        QMutex gate;
        gate.lock();
        connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&gate] {
            gate.lock();
            gate.unlock();
        }, Qt::DirectConnection);
        m_worker->enqueueFrame(frame(0));
        QTRY_COMPARE(shown.count(), 1);
        for (int i = 1; i <= 10; ++i) {
            m_worker->enqueueFrame(frame(i));
            QVERIFY(m_worker->queued() <= VideoFrameWorker::kMaxQueued);
        }
        QCOMPARE(m_worker->queued(), VideoFrameWorker::kMaxQueued);
        gate.unlock();
        QTRY_COMPARE(shown.count(), 4);
        QList<qint64> stamps;
        for (const auto &args : shown)
            stamps << args.at(0).value<QVideoFrame>().startTime();
        QCOMPARE(stamps, QList<qint64>({0, 8, 9, 10}));
    }

    void drainsWithoutAVanishedSink()
    {
        auto sink = std::make_unique<QVideoSink>();
        startWorker(sink.get());
        QSignalSpy processed(m_worker, &VideoFrameWorker::frameProcessed);
        sink.reset();
        for (int i = 0; i < 3; ++i)
            m_worker->enqueueFrame(frame(i));
        QTRY_COMPARE(processed.count(), 3);
    }

    void stopEndsTheWaitingLoop()
    {
        QVideoSink sink;
        startWorker(&sink);
        QSignalSpy finished(&m_thread, &QThread::finished);
        m_worker->stopWorker();
        m_thread.quit();
        QVERIFY(finished.wait(5000));
        m_worker = nullptr; // deleted with its thread's end
    }

    void stopBeforeTheLoopStartsHolds()
    {
        auto *worker = new VideoFrameWorker;
        worker->stopWorker();
        QThread thread;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::started, worker, &VideoFrameWorker::processFrames);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
        thread.quit();
        QVERIFY(thread.wait(5000));
    }
};

QTEST_MAIN(TestVideoFrameWorker)
#include "tst_videoframeworker.moc"
