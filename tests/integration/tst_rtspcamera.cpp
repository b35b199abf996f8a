// The emulated RTSP camera against FFmpeg's real client tools: GStreamer's server
// publishes the streams, ffprobe and ffmpeg connect over loopback as they would to a
// camera on the network.

#include "../fixtures/RtspProbe.h"
#include "RtspCamera.h"

#include <QtTest>

#include <memory>

using NorvaleSim::RtspCamera;
using NorvaleSim::RtspCameraConfig;

namespace {

const NorvaleSim::StreamFormat kMain {1920, 1080, 25, 4000000};
const NorvaleSim::StreamFormat kSub {352, 288, 25, 500000};

RtspCameraConfig cameraConfig()
{
    RtspCameraConfig config;
    config.address = "127.0.0.1";
    config.user = "admin";
    config.password = "Cam12345";
    config.streams = {{"/Streaming/Channels/101", 0, "CAM CH01", kMain},
                      {"/cam/realmonitor/channel=1/subtype=0", 1, "CAM CH02", kMain},
                      {"/cam/realmonitor/channel=1/subtype=1", 1, "CAM CH02", kSub}};
    return config;
}

} // namespace

class tst_RtspCamera : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void streams_data();
    void streams();
    void refused_data();
    void refused();
    void stoppedRefusesRestartedServes();
    void cutsItsViewers_data();
    void cutsItsViewers();
    void addressTaken();

private:
    QString address(const QString &credentials, const QString &path) const;

    std::unique_ptr<RtspCamera> m_camera;
};

void tst_RtspCamera::init()
{
    m_camera = std::make_unique<RtspCamera>(cameraConfig());
    QVERIFY2(m_camera->start(), m_camera->errorString().c_str());
    QVERIFY(m_camera->port() != 0);
}

void tst_RtspCamera::cleanup()
{
    m_camera.reset();
}

QString tst_RtspCamera::address(const QString &credentials, const QString &path) const
{
    return "rtsp://" + credentials + "127.0.0.1:" + QString::number(m_camera->port()) + path;
}

void tst_RtspCamera::streams_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<QString>("video");
    QTest::newRow("main") << 0 << "h264,1920,1080";
    QTest::newRow("main, Dahua-style path") << 1 << "h264,1920,1080";
    QTest::newRow("sub, Dahua-style path") << 2 << "h264,352,288";
}

void tst_RtspCamera::streams()
{
    QFETCH(int, stream);
    QFETCH(QString, video);
    const RtspProbe probe = RtspProbe::of(QString::fromStdString(m_camera->url(std::size_t(stream))));
    QVERIFY2(probe.exitCode == 0, qPrintable(probe.errors));
    QCOMPARE(probe.video, video);
}

void tst_RtspCamera::refused_data()
{
    QTest::addColumn<QString>("credentials");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("answer");
    QTest::newRow("wrong password") << "admin:Wrong0000@" << "/Streaming/Channels/101" << "401 Unauthorized";
    QTest::newRow("unknown user") << "guest:Cam12345@" << "/Streaming/Channels/101" << "401 Unauthorized";
    QTest::newRow("no credentials") << "" << "/Streaming/Channels/101" << "401 Unauthorized";
    QTest::newRow("unknown path") << "admin:Cam12345@" << "/Streaming/Channels/901" << "404 Not Found";
    QTest::newRow("unknown subtype") << "admin:Cam12345@" << "/cam/realmonitor/channel=1/subtype=2" << "404 Not Found";
}

void tst_RtspCamera::refused()
{
    QFETCH(QString, credentials);
    QFETCH(QString, path);
    QFETCH(QString, answer);
    const RtspProbe probe = RtspProbe::of(address(credentials, path));
    QVERIFY(probe.exitCode != 0);
    QVERIFY2(probe.errors.contains(answer), qPrintable(probe.errors));
    QVERIFY(probe.video.isEmpty());
}

void tst_RtspCamera::stoppedRefusesRestartedServes()
{
    const QString url = QString::fromStdString(m_camera->url(2));
    const uint16_t port = m_camera->port();
    m_camera->stop();
    QVERIFY(!m_camera->isListening());
    const RtspProbe refused = RtspProbe::of(url);
    QVERIFY(refused.exitCode != 0);
    QVERIFY2(refused.errors.contains("Connection refused"), qPrintable(refused.errors));

    QVERIFY2(m_camera->start(), m_camera->errorString().c_str());
    QCOMPARE(m_camera->port(), port);
    const RtspProbe served = RtspProbe::of(url);
    QVERIFY2(served.exitCode == 0, qPrintable(served.errors));
    QCOMPARE(served.video, "h264,352,288");
}

void tst_RtspCamera::cutsItsViewers_data()
{
    QTest::addColumn<bool>("drop");
    QTest::newRow("dropped, still listening") << true;
    QTest::newRow("stopped") << false;
}

// The viewer has decoded pictures before it is cut; afterwards it ends by itself.
void tst_RtspCamera::cutsItsViewers()
{
    QFETCH(bool, drop);
    QProcess viewer;
    RtspProbe::watch(viewer, QString::fromStdString(m_camera->url(2)));
    QByteArray progress;
    QTRY_VERIFY_WITH_TIMEOUT((progress += viewer.readAllStandardError()).contains("frame="), 20000);
    QCOMPARE(m_camera->viewers(), 1);

    if (drop)
        m_camera->dropConnections();
    else
        m_camera->stop();
    QVERIFY2(viewer.waitForFinished(20000), progress.constData());
    QCOMPARE(m_camera->viewers(), 0);
    QCOMPARE(m_camera->isListening(), drop);
}

void tst_RtspCamera::addressTaken()
{
    RtspCameraConfig config = cameraConfig();
    config.port = m_camera->port();
    RtspCamera second(config);
    QVERIFY(!second.start());
    QVERIFY(!second.isListening());
    QVERIFY(!second.errorString().empty());
    const RtspProbe probe = RtspProbe::of(QString::fromStdString(m_camera->url(2)));
    QCOMPARE(probe.video, "h264,352,288");
}

QTEST_MAIN(tst_RtspCamera)
#include "tst_rtspcamera.moc"
