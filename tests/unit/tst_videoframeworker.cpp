#include "component/SoftwareVideoOutput.h"
#include "component/VideoSinkGuard.h"
#include "picture/FrameWorkerThread.h"
#include "picture/VideoFrameWorker.h"
#include "thread/HandOver.h"

#include <QSemaphore>
#include <QThread>
#include <QVideoFrameFormat>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

using namespace Talvenix;

namespace {

// Stands for what a pane's sink calls into (the video output item): it says when a
// picture has entered it and then lingers, so that the pane can be deleted right inside
// that call.
class LingeringProbe : public QObject
{
public:
    LingeringProbe(QVideoSink *sink, std::atomic<int> &entered, QObject *parent)
        : QObject(parent)
    {
        connect(sink, &QVideoSink::videoFrameChanged, this, [this, &entered] {
            if (thread() == QThread::currentThread())
                return;
            ++entered;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++m_taken;
        }, Qt::DirectConnection);
    }

private:
    int m_taken = 0;
};

struct Pane
{
    QObject *owner;
    QVideoSink *sink;
};

// A pane's video output and its sink, as the pane holds them: Qt's VideoOutput (which owns
// its sink) inside its guard, or our own output where the window is drawn without a GPU.
Pane makePane(bool software)
{
    if (software) {
        auto *output = new SoftwareVideoOutput;
        return {output, output->videoSink()};
    }
    auto *guard = new VideoSinkGuard;
    auto *output = new QObject(guard);
    guard->setVideoSink(new QVideoSink(output));
    return {guard, guard->videoSink()};
}

} // namespace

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
        m_thread.start();
        QTRY_VERIFY(m_worker->isRunning());
    }

private Q_SLOTS:
    void initTestCase()
    {
        HandOver::watchEnd(&m_thread);
    }

    void cleanup()
    {
        if (m_worker)
            m_worker->stopWorker();
        m_thread.quit();
        QVERIFY(HandOver::join(&m_thread, QDeadlineTimer(5000)));
        // As the player does: deleted once its thread has ended.
        delete m_worker;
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
        // The sink tells which pictures it got, and holds the worker inside the first
        // one until ten more have been queued.
        std::mutex lock;
        QList<qint64> shown;
        QSemaphore entered;
        QSemaphore release;
        connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&](const QVideoFrame &f) {
            {
                std::lock_guard locker(lock);
                shown << f.startTime();
            }
            if (f.startTime() == 0) {
                entered.release();
                release.acquire();
            }
        }, Qt::DirectConnection);
        const auto count = [&] {
            std::lock_guard locker(lock);
            return shown.size();
        };
        startWorker(&sink);
        m_worker->enqueueFrame(frame(0));
        QVERIFY(entered.tryAcquire(1, 5000));
        for (int i = 1; i <= 10; ++i) {
            m_worker->enqueueFrame(frame(i));
            QVERIFY(m_worker->queued() <= VideoFrameWorker::kMaxQueued);
        }
        QCOMPARE(m_worker->queued(), VideoFrameWorker::kMaxQueued);
        release.release();
        QTRY_COMPARE(count(), 4);
        std::lock_guard locker(lock);
        QCOMPARE(shown, QList<qint64>({0, 8, 9, 10}));
    }

    void drainsWithoutAVanishedSink()
    {
        auto sink = std::make_unique<QVideoSink>();
        startWorker(sink.get());
        std::atomic<int> processed{0};
        connect(m_worker, &VideoFrameWorker::frameProcessed, m_worker, [&processed] { ++processed; },
                Qt::DirectConnection);
        sink.reset();
        for (int i = 0; i < 3; ++i)
            m_worker->enqueueFrame(frame(i));
        QTRY_COMPARE(processed.load(), 3);
    }

    void stopEndsTheWaitingLoop()
    {
        QVideoSink sink;
        startWorker(&sink);
        m_worker->stopWorker();
        m_thread.quit();
        QVERIFY(HandOver::join(&m_thread, QDeadlineTimer(5000)));
    }

    void stopBeforeTheLoopStartsHolds()
    {
        auto worker = std::make_unique<VideoFrameWorker>();
        worker->stopWorker();
        QThread thread;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::started, worker.get(), &VideoFrameWorker::processFrames);
        HandOver::watchEnd(&thread);
        thread.start();
        thread.quit();
        QVERIFY(HandOver::join(&thread, QDeadlineTimer(5000)));
    }

    void deletingThePaneWhilePicturesFlow_data()
    {
        QTest::addColumn<bool>("software");
        QTest::addColumn<bool>("playerFirst");
        QTest::newRow("video output, pane first") << false << false;
        QTest::newRow("video output, player first") << false << true;
        QTest::newRow("software output, pane first") << true << false;
        QTest::newRow("software output, player first") << true << true;
    }

    // The GUI thread deletes the pane (its output and sink) while the frame worker sets a
    // picture on that sink: the call must have ended before anything of the pane goes.
    void deletingThePaneWhilePicturesFlow()
    {
        QFETCH(bool, software);
        QFETCH(bool, playerFirst);
        QObject player;
        FrameWorkerThread frames(&player);
        std::atomic<int> entered{0};
        for (int round = 0; round < 10; ++round) {
            const Pane pane = makePane(software);
            new LingeringProbe(pane.sink, entered, pane.owner);
            frames.start(pane.sink);
            const int before = entered.load();
            // Pictures reach the worker once its loop runs; until then they go straight in.
            // A picture every millisecond keeps the worker inside the probe.
            for (int stamp = 0; entered.load() <= before + 1 && stamp < 5000; ++stamp) {
                frames.deliver(frame(round * 10000 + stamp), pane.sink);
                QTest::qWait(1);
            }
            QVERIFY(entered.load() > before + 1);
            if (playerFirst)
                frames.stop();
            delete pane.owner;
            for (int stamp = 5000; stamp < 5010; ++stamp)
                frames.deliver(frame(round * 10000 + stamp), nullptr);
            frames.stop();
        }
    }
};

QTEST_MAIN(TestVideoFrameWorker)
#include "tst_videoframeworker.moc"
