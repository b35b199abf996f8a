// Cameras of any make through their RTSP addresses: the live player and its RTSP
// channel against GStreamer's RTSP server (the emulated camera of the simulated
// platform, started in-process on loopback), the way a pane plays them.

#include "ChannelPicture.h"
#include "RtspCamera.h"
#include "SdkTestSupport.h"
#include "live/LiveChannel_RTSP.h"
#include "live/LiveChannelPlayer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QVideoSink>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Talvenix;

Q_DECLARE_METATYPE(NorvaleSim::RtspSoundConfig)

namespace {

const NorvaleSim::StreamFormat kMain{1920, 1080, 25, 4000000};
const NorvaleSim::StreamFormat kSub{352, 288, 25, 500000};
constexpr int kThirdMake = 3;
constexpr int kChannelIndex = 4;
constexpr int kLongWait = 60000;

const QString kMainPath = "/unicast/c1/s0/live";
const QString kSubPath = "/unicast/c1/s1/live";
// Sub streams with sound as cameras send it, and one the camera serves over UDP only.
const QString kPcmaPath = "/unicast/c1/s2/pcma";
const QString kPcmuPath = "/unicast/c1/s3/pcmu";
const QString kAacPath = "/unicast/c1/s4/aac";
const QString kUdpPath = "/unicast/c1/s5/udp";

using Codec = NorvaleSim::RtspSoundConfig::Codec;
const NorvaleSim::RtspSoundConfig kPcma{Codec::Pcma, 8000, 1};
const NorvaleSim::RtspSoundConfig kPcmu{Codec::Pcmu, 8000, 1};
const NorvaleSim::RtspSoundConfig kAac{Codec::Aac, 16000, 2};

NorvaleSim::RtspStreamConfig subStream(const QString &path, NorvaleSim::RtspSoundConfig sound = {},
                                       bool udpOnly = false)
{
    return {path.toStdString(), kChannelIndex, "N010 C01", kSub, sound, udpOnly};
}

NorvaleSim::RtspCameraConfig cameraConfig()
{
    NorvaleSim::RtspCameraConfig config;
    config.address = "127.0.0.1";
    config.user = "admin";
    config.password = "Cam12345";
    config.streams = {{kMainPath.toStdString(), kChannelIndex, "N010 C01", kMain},
                      subStream(kSubPath),
                      subStream(kPcmaPath, kPcma),
                      subStream(kPcmuPath, kPcmu),
                      subStream(kAacPath, kAac),
                      subStream(kUdpPath, {}, true)};
    return config;
}

// The loudest sample of a block of 16-bit PCM.
int loudest(const QByteArray &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    int peak = 0;
    for (qsizetype i = 0; i < pcm.size() / qsizetype(sizeof(qint16)); ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

// The RTSP readers' threads of this process now, by the name they give themselves.
int readerThreads()
{
    int count = 0;
    for (const QString &task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name("/proc/self/task/" + task + "/comm");
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "RtspReader")
            ++count;
    }
    return count;
}

QByteArray lumaHash(QVideoFrame frame)
{
    if (!frame.map(QVideoFrame::ReadOnly))
        return {};
    const QByteArray hash = QCryptographicHash::hash(
        QByteArrayView(frame.bits(0), qsizetype(frame.bytesPerLine(0)) * frame.height()), QCryptographicHash::Md5);
    frame.unmap();
    return hash;
}

} // namespace

class TestRtspChannel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NorvaleSim::RtspCamera> m_camera;

    QString address(const QString &credentials, const QString &path) const
    {
        return "rtsp://" + credentials + "@127.0.0.1:" + QString::number(m_camera->port()) + path;
    }

    // As a pane starts a camera of the third make: its record's two addresses, the
    // pane's stream choice.
    static void start(LiveChannelPlayer &player, const QString &mainAddress, const QString &subAddress, bool main)
    {
        player.setProperty("mainStreamAddress", mainAddress);
        player.setProperty("subStreamAddress", subAddress);
        player.start("N010", "N010C01", kThirdMake, "127.0.0.20", 8554, "admin", "Cam12345", 1, main);
    }

    void startCamera()
    {
        QVERIFY2(m_camera->start(), m_camera->errorString().c_str());
    }

private Q_SLOTS:
    void init()
    {
        m_camera = std::make_unique<NorvaleSim::RtspCamera>(cameraConfig());
        startCamera();
    }

    void cleanup() { m_camera.reset(); }

    void movingPictures_data()
    {
        QTest::addColumn<bool>("main");
        QTest::addColumn<QString>("subPath");
        QTest::addColumn<QSize>("size");
        QTest::newRow("main stream") << true << kSubPath << QSize(kMain.width, kMain.height);
        QTest::newRow("sub stream") << false << kSubPath << QSize(kSub.width, kSub.height);
        QTest::newRow("sub stream, camera serving RTP over UDP only") << false << kUdpPath
                                                                       << QSize(kSub.width, kSub.height);
    }

    // Pictures of the stream the pane chose reach the sink, in the camera's colour, and
    // move; the status goes as the first one comes. No session: no PTZ, no replay.
    void movingPictures()
    {
        QFETCH(bool, main);
        QFETCH(QString, subPath);
        QFETCH(QSize, size);
        // The probe outlives the player, whose end blanks the sink.
        QVideoSink sink;
        SinkProbe probe(&sink);
        LiveChannelPlayer player;
        player.setVideoSink(&sink);
        QSignalSpy messages(&player, &LiveChannelPlayer::showMessage);
        start(player, address("admin:Cam12345", kMainPath), address("admin:Cam12345", subPath), main);
        QVERIFY(!player.offersReplay());
        QTRY_VERIFY_WITH_TIMEOUT(probe.frames() >= 3, kLongWait);

        QCOMPARE(statusTexts(messages).mid(0, 4), QStringList({"正在连接...", "连接设备...", "拉取视频流...", "<hide>"}));

        const PictureSample sample = sampleBackground(probe.last());
        QCOMPARE(sample.size, size);
        QVERIFY(showsColour(sample, NorvaleSim::ChannelPicture::colourOf(kChannelIndex)));
        const QByteArray first = lumaHash(probe.last());
        QTRY_VERIFY_WITH_TIMEOUT(lumaHash(probe.last()) != first, kLongWait);
        QVERIFY(!player.takeScreenshotWithPath("rtsp-" + QString::number(main) + ".png").isEmpty());

        player.close();
        QVERIFY(!sink.videoFrame().isValid());
        QTRY_COMPARE_WITH_TIMEOUT(m_camera->viewers(), 0, kLongWait);
    }

    void sound_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<NorvaleSim::RtspSoundConfig>("sound");
        QTest::newRow("G.711 A-law") << kPcmaPath << true << kPcma;
        QTest::newRow("G.711 mu-law") << kPcmuPath << true << kPcmu;
        QTest::newRow("AAC") << kAacPath << true << kAac;
        QTest::newRow("G.711 A-law, sound off") << kPcmaPath << false << kPcma;
        QTest::newRow("AAC, sound off") << kAacPath << false << kAac;
    }

    // The stream's sound reaches the pane as 16-bit PCM of the stream's own rate and
    // channels, the camera's tone and not silence, once the pane turns sound on; with
    // sound off none is decoded while two seconds of pictures come.
    void sound()
    {
        QFETCH(QString, path);
        QFETCH(bool, soundOn);
        QFETCH(NorvaleSim::RtspSoundConfig, sound);
        LiveChannel_RTSP channel(EntityDevice{}, EntityCamera{}, false, address("admin:Cam12345", path));
        QSignalSpy pictures(&channel, &LiveChannel::ShowVideoFrame);
        QSignalSpy blocks(&channel, &LiveChannel::ShowAudioFrame);
        QVERIFY(channel.start());
        QCOMPARE(channel.openSound(), true);
        if (!soundOn)
            QVERIFY(channel.closeSound());
        QTRY_VERIFY_WITH_TIMEOUT(pictures.size() >= 2 * kSub.fps, kLongWait);
        if (!soundOn) {
            QCOMPARE(blocks.size(), 0);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(blocks.size() >= 10, kLongWait);
        int peak = 0;
        for (const QList<QVariant> &block : std::as_const(blocks)) {
            const QByteArray pcm = block.at(0).toByteArray();
            QCOMPARE(block.at(1).toInt(), sound.sampleRate);
            QCOMPARE(block.at(2).toInt(), sound.channels);
            QVERIFY(!pcm.isEmpty());
            QCOMPARE(pcm.size() % (sound.channels * qsizetype(sizeof(qint16))), 0);
            peak = std::max(peak, loudest(pcm));
        }
        QVERIFY2(peak > 4000, qPrintable(QString::number(peak)));
        channel.stop();
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("credentials");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong password") << "admin:Wrong000" << kMainPath << "播放失败:用户名或密码错误";
        QTest::newRow("unknown user") << "guest:Cam12345" << kSubPath << "播放失败:用户名或密码错误";
        QTest::newRow("unknown path") << "admin:Cam12345" << "/unicast/c9/s0/live" << "播放失败:码流地址不存在";
    }

    // A refusal is final: the text stays, and the camera is not asked again and again.
    void refusals()
    {
        QFETCH(QString, credentials);
        QFETCH(QString, path);
        QFETCH(QString, text);
        LiveChannelPlayer player;
        QSignalSpy messages(&player, &LiveChannelPlayer::showMessage);
        const FinalTexts finalTexts(&player);
        start(player, address(credentials, path), QString(), true);
        QTRY_VERIFY_WITH_TIMEOUT(told(messages, true, text), kLongWait);
        QCOMPARE(messages.last().at(1).toString(), text);
        QCOMPARE(finalTexts.texts, QStringList({text}));
        // The camera sees the refused connection close a moment after the client.
        QTRY_COMPARE_WITH_TIMEOUT(m_camera->viewers(), 0, kLongWait);
    }

    void reconnects_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("camera stopped and started again") << true;
        QTest::newRow("connections cut") << false;
    }

    // A lost stream says so, is opened again, and says when pictures are back.
    void reconnects()
    {
        QFETCH(bool, restart);
        QVideoSink sink;
        SinkProbe probe(&sink);
        LiveChannelPlayer player;
        player.setVideoSink(&sink);
        start(player, QString(), address("admin:Cam12345", kSubPath), false);
        QTRY_VERIFY_WITH_TIMEOUT(probe.frames() >= 3, kLongWait);

        QSignalSpy messages(&player, &LiveChannelPlayer::showMessage);
        const FinalTexts finalTexts(&player);
        if (restart)
            m_camera->stop();
        else
            m_camera->dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(told(messages, true, "错误:预览时重连!"), kLongWait);
        const int before = probe.frames();
        if (restart)
            startCamera();
        QTRY_VERIFY_WITH_TIMEOUT(told(messages, false, "预览时重连成功!"), kLongWait);
        QTRY_VERIFY_WITH_TIMEOUT(probe.frames() >= before + 3, kLongWait);
        QCOMPARE(finalTexts.texts, QStringList());
    }

    void closeWhileConnecting_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("camera accepts and says nothing") << true;
        QTest::newRow("camera stopped, pausing between tries") << false;
    }

    // The close returns without waiting on the camera, nothing is reported afterwards,
    // and the reader's thread ends by itself.
    void closeWhileConnecting()
    {
        QFETCH(bool, silent);
        QTcpServer silentCamera;
        QVERIFY(silentCamera.listen(QHostAddress("127.0.0.1")));
        const QString silentAddress = "rtsp://admin:Cam12345@127.0.0.1:" + QString::number(silentCamera.serverPort())
            + kMainPath;
        if (!silent)
            m_camera->stop();
        // Those of the tests before end by themselves.
        QTRY_COMPARE_WITH_TIMEOUT(readerThreads(), 0, kLongWait);

        auto channel = std::make_shared<LiveChannel_RTSP>(EntityDevice{}, EntityCamera{}, true,
                                                          silent ? silentAddress : address("admin:Cam12345", kMainPath));
        QSignalSpy messages(channel.get(), &LiveChannel::showMessage);
        QVERIFY(channel->start());
        if (silent)
            QTRY_VERIFY_WITH_TIMEOUT(silentCamera.hasPendingConnections(), kLongWait);
        else
            QTRY_VERIFY_WITH_TIMEOUT(told(messages, true, "播放失败:摄像机不在线或网络超时"), kLongWait);
        QCOMPARE(readerThreads(), 1);

        channel->stop();
        const int reported = messages.size();
        QTRY_COMPARE_WITH_TIMEOUT(readerThreads(), 0, kLongWait);
        channel.reset();
        QCoreApplication::processEvents();
        QCOMPARE(messages.size(), reported);
    }
};

QTEST_MAIN(TestRtspChannel)
#include "tst_rtspchannel.moc"
