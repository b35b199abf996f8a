#include "device/EntityDevice.h"
#include "live/LiveChannelPlayer.h"
#include "SdkTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QVideoSink>

#include <QtTest>

using namespace Talvenix;

// The live path end to end: a player item, a vendor channel, the stand-in libraries and
// an emulated recorder on loopback.
class TestLivePlayer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NorvaleSim::Recorder> m_recorder;
    int m_nextId = 0;

    void start(LiveChannelPlayer &player, int vendor, const QString &pwd = "admin123", int channel = 1)
    {
        const int id = ++m_nextId;
        player.start(QStringLiteral("NVR-%1").arg(id), QStringLiteral("CAM-%1").arg(id), vendor, "127.0.0.1",
                     m_recorder->port(), "admin", pwd, channel);
    }

    // A new recorder on the same port: streams cut, logins forgotten.
    void restartRecorder()
    {
        NorvaleSim::RecorderConfig config = m_recorder->config();
        config.port = m_recorder->port();
        m_recorder.reset();
        m_recorder = std::make_unique<NorvaleSim::Recorder>(config);
        QVERIFY(m_recorder->start());
    }


private Q_SLOTS:
    void initTestCase()
    {
        useBuiltLibraries();
        NorvaleSim::RecorderConfig config;
        config.channelNames = {"Gate", "Yard"};
        m_recorder = std::make_unique<NorvaleSim::Recorder>(config);
        QVERIFY(m_recorder->start());
    }

    void cleanupTestCase() { m_recorder.reset(); }

    void picturesOfTheChannelReachTheSink_data() { addVendors(true); }
    void picturesOfTheChannelReachTheSink()
    {
        QFETCH(int, vendor);
        QVideoSink sink;
        LiveChannelPlayer player;
        player.setVideoSink(&sink);
        QSignalSpy messages(&player, &LiveChannelPlayer::showMessage);
        const FinalTexts finalTexts(&player);
        SinkProbe shown(&sink);
        start(player, vendor, "admin123", 2);
        QTRY_VERIFY_WITH_TIMEOUT(shown.frames() >= 5, 20000);

        QCOMPARE(statusTexts(messages).mid(0, 4), QStringList({"正在连接...", "连接设备...", "拉取视频流...", "<hide>"}));
        QCOMPARE(finalTexts.texts, QStringList());

        // The stream's size (Dahua recorders are always asked for the main stream), and
        // the channel's colour with the chroma planes in place.
        const PictureSample s = sampleBackground(shown.last());
        const NorvaleSim::StreamFormat format =
            vendor == DeviceTypeHK ? m_recorder->config().subStream : m_recorder->config().mainStream;
        QCOMPARE(s.size, QSize(format.width, format.height));
        QVERIFY(showsColour(s, m_recorder->channelColour(2)));

        player.close();
        QVERIFY(!sink.videoFrame().isValid());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
    }

    // A pane that turns to another camera shows nothing of the previous one from that
    // moment on, not even pictures the old stream had already decoded or queued: first
    // its empty waiting state, then the new camera's pictures. The GUI thread is kept busy
    // before each switch, so that the old stream's pictures wait in every queue.
    void switchingCameraNeverShowsThePreviousPicture_data() { addVendors(true); }
    void switchingCameraNeverShowsThePreviousPicture()
    {
        QFETCH(int, vendor);
        QVideoSink sink;
        LiveChannelPlayer player;
        player.setVideoSink(&sink);
        ColourTally tally(&sink, {m_recorder->channelColour(1), m_recorder->channelColour(2)});
        start(player, vendor, "admin123", 1);
        for (int round = 0; round < 8; ++round) {
            const int previous = round % 2;
            const int next = 1 - previous;
            QTRY_VERIFY_WITH_TIMEOUT(tally.count(previous) >= 3, 20000);
            QThread::msleep(150);
            start(player, vendor, "admin123", next + 1);
            QVERIFY2(!sink.videoFrame().isValid(), "the waiting state shows at once");
            tally.reset();
            QTRY_VERIFY_WITH_TIMEOUT(tally.count(next) >= 3, 20000);
            QCOMPARE(tally.count(previous), 0);
        }
        player.close();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
    }

    void failuresAreShown_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("pwd");
        QTest::addColumn<QString>("text");
        QTest::newRow("unsupported vendor") << 5 << "admin123" << "不支持的设备类型: 5";
        QTest::newRow("HK login") << 1 << "wrong" << "登录失败:用户名密码错误。";
        QTest::newRow("DH login") << 2 << "wrong" << "错误:密码不正确！";
    }
    void failuresAreShown()
    {
        QFETCH(int, vendor);
        QFETCH(QString, pwd);
        QFETCH(QString, text);
        LiveChannelPlayer player;
        QSignalSpy messages(&player, &LiveChannelPlayer::showMessage);
        const FinalTexts finalTexts(&player);
        start(player, vendor, pwd);
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty() && messages.last().at(1).toString() == text, 20000);
        QVERIFY(messages.last().at(0).toBool());
        // Only the failure itself is final: the texts before it told of work under way.
        QCOMPARE(finalTexts.texts, QStringList({text}));
        start(player, DeviceTypeHK);
        QVERIFY(!player.statusFinal());
        player.close();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
        QCOMPARE(player.takeScreenshotWithPath("none.png"), QString());
    }

    void secondChannelSkipsTheLoginWait_data() { addVendors(true); }
    void secondChannelSkipsTheLoginWait()
    {
        QFETCH(int, vendor);
        QVideoSink first;
        QVideoSink second;
        LiveChannelPlayer a;
        LiveChannelPlayer b;
        a.setVideoSink(&first);
        b.setVideoSink(&second);
        SinkProbe firstFrames(&first);
        start(a, vendor);
        QTRY_VERIFY_WITH_TIMEOUT(firstFrames.frames() > 0, 20000);
        // Same recorder id: the logged-in session is shared, so the stream is asked for
        // before control returns to the event loop.
        QSignalSpy messages(&b, &LiveChannelPlayer::showMessage);
        b.start(QStringLiteral("NVR-%1").arg(m_nextId), "CAM-other", vendor, "127.0.0.1", m_recorder->port(),
                "admin", "admin123", 2);
        QCOMPARE(messages.last().at(1).toString(), QString("拉取视频流..."));
        QCOMPARE(m_recorder->sessions(), 1);

        // Pictures follow a new sink without a restart.
        QVideoSink redirected;
        SinkProbe redirectedFrames(&redirected);
        a.setVideoSink(&redirected);
        QTRY_VERIFY_WITH_TIMEOUT(redirectedFrames.frames() >= 2, 20000);

        // PTZ with the default speed, then screenshots of the last picture.
        const size_t ptzBefore = m_recorder->ptzCommands().size();
        QMetaObject::invokeMethod(&a, "ptzControl", Q_ARG(int, 0), Q_ARG(int, 0));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ptzCommands().size(), ptzBefore + 1, 10000);
        const NorvaleSim::PtzCommand ptz = m_recorder->ptzCommands().back();
        QCOMPARE(vendor == DeviceTypeHK ? ptz.speed : ptz.param2, 4);

        const QString name = QStringLiteral("截图_%1_%2.png").arg(QCoreApplication::applicationPid()).arg(vendor);
        const QString path = a.takeScreenshotWithPath(name);
        QCOMPARE(path, QFileInfo(QCoreApplication::applicationDirPath() + "/screenshot/" + name).absoluteFilePath());
        QVERIFY(QImage(path).width() > 0);
        QVERIFY(QFile::remove(path));

        // The pane changes camera: until the new one shows a picture, a screenshot must
        // not save the previous camera's.
        a.start(QStringLiteral("NVR-%1").arg(m_nextId), "CAM-next", vendor, "127.0.0.1", m_recorder->port(), "admin",
                "admin123", 3);
        QCOMPARE(a.takeScreenshotWithPath(name), QString());
        QVERIFY(!QFile::exists(path));

        a.close();
        QCOMPARE(m_recorder->sessions(), 1);
        b.close();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
    }

    // The stream survives a recorder fault and says so in one vocabulary for every
    // vendor; once it is back, no error text stays over its pictures. The Hikvision
    // library reconnects by itself, the Dahua channel on its own.
    void droppedConnectionIsReportedAndRecovered_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("fault");
        for (const int vendor : {DeviceTypeHK, DeviceTypeDH}) {
            const char *name = vendor == DeviceTypeHK ? "Hikvision" : "Dahua";
            QTest::addRow("%s, connections dropped", name) << vendor << "dropped";
            QTest::addRow("%s, recorder away for a while", name) << vendor << "away";
        }
        // Its logins are gone with it: the channel logs in again through the session.
        QTest::addRow("Dahua, recorder restarted") << int(DeviceTypeDH) << "restarted";
    }
    void droppedConnectionIsReportedAndRecovered()
    {
        QFETCH(int, vendor);
        QFETCH(QString, fault);
        QVideoSink sink;
        LiveChannelPlayer player;
        player.setVideoSink(&sink);
        QSignalSpy messages(&player, &LiveChannelPlayer::showMessage);
        const FinalTexts finalTexts(&player);
        SinkProbe shown(&sink);
        start(player, vendor);
        QTRY_VERIFY_WITH_TIMEOUT(shown.frames() >= 3, 20000);
        if (fault == "dropped") {
            m_recorder->dropConnections();
        } else if (fault == "away") {
            QVERIFY(m_recorder->setReachable(false));
            QTRY_VERIFY_WITH_TIMEOUT(told(messages, true, "错误:预览时重连!"), 20000);
            QTest::qWait(2500); // the first tries find nobody
            QVERIFY(m_recorder->setReachable(true));
        } else {
            restartRecorder();
        }
        QTRY_VERIFY_WITH_TIMEOUT(told(messages, true, "错误:预览时重连!"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(told(messages, false, "预览时重连成功!"), 40000);
        QCOMPARE(messages.last().at(0).toBool(), false);
        QCOMPARE(finalTexts.texts, QStringList());
        const int before = int(shown.frames());
        QTRY_VERIFY_WITH_TIMEOUT(shown.frames() > before + 3, 20000);
        QCOMPARE(m_recorder->sessions(), 1);
        player.close();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(stubCounts().total(), 0, 20000);
    }

    // A pane closed while its Dahua stream waits for the next try, or while a try is
    // still waiting for the recorder, leaves nothing behind and says nothing more.
    void closingWhileReconnectingLeavesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("between tries") << "away";
        QTest::newRow("during a try") << "stalled";
    }
    void closingWhileReconnectingLeavesNothing()
    {
        QFETCH(QString, fault);
        QVideoSink sink;
        auto player = std::make_unique<LiveChannelPlayer>();
        player->setVideoSink(&sink);
        QSignalSpy messages(player.get(), &LiveChannelPlayer::showMessage);
        SinkProbe shown(&sink);
        start(*player, DeviceTypeDH);
        QTRY_VERIFY_WITH_TIMEOUT(shown.frames() >= 3, 20000);
        if (fault == "away")
            QVERIFY(m_recorder->setReachable(false));
        else
            m_recorder->setStalled(true);
        QTRY_VERIFY_WITH_TIMEOUT(told(messages, true, "错误:预览时重连!"), 20000);
        QTest::qWait(1500); // the first try is under way or over
        // Back before the close, so that the session's logout reaches the recorder.
        if (fault == "away")
            QVERIFY(m_recorder->setReachable(true));
        else
            m_recorder->setStalled(false);
        player->close();
        const qsizetype said = messages.size();
        player.reset();
        QTRY_COMPARE_WITH_TIMEOUT(stubCounts().total(), 0, 40000);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 20000);
        QCOMPARE(messages.size(), said);
    }

    // Sound reaches the sound server (the test set-up's null sink) only while open.
    void soundPlaysWhileOpen()
    {
        LiveChannelPlayer player;
        QVideoSink sink;
        player.setVideoSink(&sink);
        SinkProbe shown(&sink);
        start(player, DeviceTypeHK);
        verifySoundOnlyWhileOpen(player, shown);
        player.close();
    }

    // Panes are closed with their sound on, too.
    void closingWithSoundOnIsSafe()
    {
        for (int round = 0; round < 5; ++round) {
            auto player = std::make_unique<LiveChannelPlayer>();
            QVideoSink sink;
            player->setVideoSink(&sink);
            SinkProbe shown(&sink);
            start(*player, round % 2 ? DeviceTypeDH : DeviceTypeHK);
            player->openSound();
            QTRY_VERIFY_WITH_TIMEOUT(shown.frames() > 0, 20000);
            if (soundStreamsCountable())
                QTRY_COMPARE_WITH_TIMEOUT(playingSoundStreams(), 1, 20000);
            player.reset();
            if (soundStreamsCountable())
                QTRY_COMPARE_WITH_TIMEOUT(playingSoundStreams(), 0, 20000);
        }
    }

    void soundClosesWhileThePaneIsWhole()
    {
        verifySoundClosesWhileThePaneIsWhole<LiveChannelPlayer>(
            &LiveChannelPlayer::close, [this](LiveChannelPlayer &player) { start(player, DeviceTypeHK); });
    }

    // Four players started and closed over and over must leave nothing open behind.
    void repeatedStartAndCloseLeaveNothingBehind()
    {
        // A sink per player, as per pane: a QVideoSink takes pictures from one thread only.
        std::vector<std::unique_ptr<QVideoSink>> sinks;
        std::vector<std::unique_ptr<LiveChannelPlayer>> players;
        for (int i = 0; i < 4; ++i) {
            sinks.push_back(std::make_unique<QVideoSink>());
            players.push_back(std::make_unique<LiveChannelPlayer>());
            players.back()->setVideoSink(sinks.back().get());
        }
        for (int round = 0; round < 100; ++round) {
            for (int i = 0; i < 4; ++i)
                start(*players[size_t(i)], i % 2 ? DeviceTypeDH : DeviceTypeHK, "admin123", 1 + i % 2);
            QTest::qWait(round % 10 == 0 ? 300 : 5);
            for (auto &player : players)
                player->close();
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->liveViewers(), 0, 20000);
        // Nothing left open in the vendor libraries either: handles, ports, threads.
        QTRY_COMPARE_WITH_TIMEOUT(stubCounts().total(), 0, 20000);
    }
};

// Screenshots convert pictures with Qt Multimedia, which needs a GUI application.
QTEST_MAIN(TestLivePlayer)
#include "tst_liveplayer.moc"
