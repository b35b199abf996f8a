#include "picture/PictureFrame.h"
#include "picture/PicturePool.h"
#include "picture/VideoFrameWorker.h"
#include "thread/HandOver.h"

#include <QThread>
#include <QVideoSink>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Talvenix;

namespace {

constexpr QSize kSize(64, 36);

// A decoder's packed picture (Y, then the chroma planes) in which every byte tells the
// picture it belongs to and its plane, so a mixed-up buffer shows.
QByteArray packedPicture(int number, const QSize &size = kSize)
{
    const qsizetype luma = qsizetype(size.width()) * size.height();
    QByteArray bytes(luma, char(number));
    bytes.append(luma / 4, char(number + 100));
    bytes.append(luma / 4, char(number + 200));
    return bytes;
}

QVideoFrame decoded(PicturePool &pool, int number, const QSize &size = kSize)
{
    const QByteArray bytes = packedPicture(number, size);
    return PictureFrame::fromBuffer(pool, bytes.constData(), bytes.size(), size.width(), size.height(),
                                    PictureFrame::ChromaOrder::UV);
}

// Every byte of every plane as the picture `number` wrote it.
bool shows(QVideoFrame frame, int number)
{
    if (!frame.map(QVideoFrame::ReadOnly))
        return false;
    bool same = frame.planeCount() == 3;
    for (int plane = 0; same && plane < 3; ++plane) {
        const int rows = plane == 0 ? frame.height() : frame.height() / 2;
        const int width = plane == 0 ? frame.width() : frame.width() / 2;
        const char expected = char(number + 100 * plane);
        for (int row = 0; same && row < rows; ++row) {
            const uchar *line = frame.bits(plane) + qsizetype(row) * frame.bytesPerLine(plane);
            same = std::all_of(line, line + width, [&](uchar byte) { return char(byte) == expected; });
        }
    }
    frame.unmap();
    return same;
}

} // namespace

class TestPicturePool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // However long the holders keep their frames, a buffer is written again only once
    // all of them let go, and then it is written again instead of a fresh one.
    void heldPicturesKeepTheirContent_data()
    {
        QTest::addColumn<int>("held");
        QTest::newRow("none held") << 0;
        QTest::newRow("one held") << 1;
        QTest::newRow("five held") << 5;
    }

    void heldPicturesKeepTheirContent()
    {
        QFETCH(int, held);
        PicturePool pool;
        std::vector<QVideoFrame> holders;
        for (int number = 1; number <= held; ++number)
            holders.push_back(decoded(pool, number));
        for (int number = held + 1; number <= 40; ++number) {
            QVideoFrame frame = decoded(pool, number);
            QVERIFY2(shows(frame, number), qPrintable(QString::number(number)));
        }
        for (int number = 1; number <= held; ++number)
            QVERIFY2(shows(holders[size_t(number - 1)], number), qPrintable(QString::number(number)));
        // One buffer served the forty-odd pictures that were let go at once.
        QCOMPARE(pool.idleBuffers(), 1);
        holders.clear();
        QCOMPARE(pool.idleBuffers(), 1 + held);
    }

    void anotherSizeLetsTheOldBuffersGo()
    {
        PicturePool pool;
        QVideoFrame kept = decoded(pool, 1);
        decoded(pool, 2);
        QCOMPARE(pool.idleBuffers(), 1);
        QVideoFrame larger = decoded(pool, 3, QSize(128, 72));
        QVERIFY(shows(larger, 3));
        QCOMPARE(pool.idleBuffers(), 0);
        kept = QVideoFrame();
        QCOMPARE(pool.idleBuffers(), 0);
        larger = QVideoFrame();
        QCOMPARE(pool.idleBuffers(), 1);
    }

    void framesOutliveTheirPool()
    {
        QVideoFrame frame;
        {
            PicturePool pool;
            frame = decoded(pool, 7);
        }
        QVERIFY(shows(frame, 7));
    }

    void shortOrEmptyPicturesGiveNoFrame()
    {
        PicturePool pool;
        const QByteArray bytes = packedPicture(1);
        QVERIFY(!PictureFrame::fromBuffer(pool, bytes.constData(), bytes.size() - 1, kSize.width(), kSize.height(),
                                          PictureFrame::ChromaOrder::VU)
                     .isValid());
        QVERIFY(!pool.frame(QSize(0, 10)).isValid());
        QCOMPARE(pool.idleBuffers(), 0);
    }

    // The real path: pictures made on a decoder thread, carried by the frame worker into a
    // sink that keeps the newest; the sink always shows the picture it was given.
    void picturesThroughTheWorkerStayTheirOwn()
    {
        PicturePool pool;
        QVideoSink sink;
        int shown = 0;
        bool allRight = true;
        connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&](const QVideoFrame &frame) {
            allRight = allRight && shows(frame, int(frame.startTime()));
            ++shown;
        }, Qt::DirectConnection);
        QThread thread;
        HandOver::watchEnd(&thread);
        auto *worker = new VideoFrameWorker;
        worker->setVideoSink(&sink);
        worker->moveToThread(&thread);
        connect(&thread, &QThread::started, worker, &VideoFrameWorker::processFrames);
        thread.start();
        QTRY_VERIFY(worker->isRunning());
        std::unique_ptr<QThread> decoder(QThread::create([&] {
            for (int number = 1; number <= 90; ++number) {
                QVideoFrame frame = decoded(pool, number);
                frame.setStartTime(number);
                worker->enqueueFrame(frame);
            }
        }));
        decoder->start();
        QVERIFY(decoder->wait(10000));
        QTRY_COMPARE(worker->queued(), 0);
        worker->stopWorker();
        thread.quit();
        QVERIFY(HandOver::join(&thread, QDeadlineTimer(5000)));
        delete worker;
        QVERIFY(shown > 0);
        QVERIFY(allRight);
        QVERIFY(shows(sink.videoFrame(), int(sink.videoFrame().startTime())));
    }
};

QTEST_MAIN(TestPicturePool)
#include "tst_picturepool.moc"
