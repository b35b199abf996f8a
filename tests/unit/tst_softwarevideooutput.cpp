#include "component/SoftwareVideoOutput.h"
#include "helper/RenderingBackend.h"
#include "picture/PictureScaler.h"

#include <QQuickView>
#include <QVideoFrameFormat>
#include <QtTest>

#include <thread>

using namespace Talvenix;

namespace {

// A planar 4:2:0 picture of one grey level (full-range luma, neutral chroma).
QVideoFrame greyFrame(const QSize &size, int level)
{
    QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_YUV420P));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int plane = 0; plane < 3; ++plane)
        std::memset(frame.bits(plane), plane == 0 ? level : 128, size_t(frame.mappedBytes(plane)));
    frame.unmap();
    return frame;
}

int greyOf(const QColor &colour)
{
    return (colour.red() + colour.green() + colour.blue()) / 3;
}

} // namespace

// Drawing video where the window has no GPU: pictures scaled to the item on the player's
// thread and drawn by Qt Quick's software renderer.
class TestSoftwareVideoOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void softwareRasterizersAreRecognised_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("Mesa llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("Mesa softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("Windows without a driver") << QByteArray("Microsoft Basic Render Driver") << true;
        QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("NVIDIA") << QByteArray("NVIDIA GeForce GTX 1650/PCIe/SSE2") << false;
    }

    void softwareRasterizersAreRecognised()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(RenderingBackend::isSoftwareRasterizer(renderer), software);
    }

    // The panes choose their video output by this; Qt's own graphicsApi() says OpenGL here.
    void theRunKnowsItDrawsInSoftware() { QVERIFY(RenderingBackend::isSoftware()); }

    // An image still held (drawn, waiting) keeps its picture while later ones are made;
    // one that was let go is written again instead of a new one.
    void scaledImagesAreReusedOnlyWhenFree()
    {
        PictureScaler scaler;
        const QSize target(80, 45);
        const QImage held = scaler.scaled(greyFrame(QSize(320, 180), 235), target);
        QCOMPARE(held.size(), target);
        QVERIFY(greyOf(held.pixelColor(40, 22)) > 240);
        const uchar *freed = nullptr;
        for (int i = 0; i < 6; ++i) {
            const QImage image = scaler.scaled(greyFrame(QSize(320, 180), 16), target);
            QVERIFY(greyOf(image.pixelColor(40, 22)) < 15);
            QVERIFY(image.constBits() != held.constBits());
            if (freed)
                QCOMPARE(image.constBits(), freed);
            freed = image.constBits();
        }
        QVERIFY(greyOf(held.pixelColor(40, 22)) > 240);
        QVERIFY(scaler.scaled(QVideoFrame(), target).isNull());
        QVERIFY(scaler.scaled(greyFrame(QSize(320, 180), 16), QSize()).isNull());
    }

    // Pictures set on another thread, as the player's frame worker does, cover the item
    // at its size; an empty frame leaves the item empty.
    void picturesFromAnotherThreadFillTheItem()
    {
        QQuickView view;
        view.setColor(Qt::blue);
        view.resize(200, 120);
        auto *output = new SoftwareVideoOutput(view.contentItem());
        output->setSize(QSizeF(160, 90));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const auto deliver = [&](const QVideoFrame &frame) {
            std::thread([&] { output->videoSink()->setVideoFrame(frame); }).join();
        };
        deliver(greyFrame(QSize(640, 360), 235));
        QTRY_VERIFY(greyOf(view.grabWindow().pixelColor(80, 45)) > 240);
        const QImage white = view.grabWindow();
        QVERIFY(greyOf(white.pixelColor(1, 1)) > 240);
        QVERIFY(greyOf(white.pixelColor(158, 88)) > 240);
        QCOMPARE(white.pixelColor(180, 100), QColor(Qt::blue));

        deliver(greyFrame(QSize(640, 360), 16));
        QTRY_VERIFY(greyOf(view.grabWindow().pixelColor(80, 45)) < 15);
        deliver(QVideoFrame());
        QTRY_COMPARE(view.grabWindow().pixelColor(80, 45), QColor(Qt::blue));
    }
};

QTEST_MAIN(TestSoftwareVideoOutput)
#include "tst_softwarevideooutput.moc"
