#include "device/EntityDevice.h"
#include "device/WorkDevice.h"
#include "live/LiveChannelPlayer.h"
#include "playback/PlayBackChannel_DH.h"
#include "playback/PlayBackChannel_HK.h"
#include "playback/PlayBackChannelPlayer.h"
#include "SdkTestSupport.h"
#include "Wire.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>
#include <QVideoSink>

#include <QtTest>

using namespace Talvenix;

namespace {

const QString kDay = QStringLiteral("2026-03-14 ");

// "+text" for a text shown on the overlay, "-text" for one that hides it.
QStringList texts(const QSignalSpy &messages)
{
    QStringList list;
    for (const auto &args : messages)
        list << (args.at(0).toBool() ? QStringLiteral("+") : QStringLiteral("-")) + args.at(1).toString();
    return list;
}

QStringList firstArguments(const QSignalSpy &spy)
{
    QStringList list;
    for (const auto &args : spy)
        list << args.at(0).toString();
    return list;
}

// A channel's texts, taken on this thread: channels emit from library threads too, and
// QSignalSpy would record them there.
class MessageLog : public QObject
{
public:
    explicit MessageLog(PlayBackChannel *channel)
    {
        connect(channel, &PlayBackChannel::showMessage, this, [this](bool isShow, const QString &msg) {
            texts << (isShow ? QStringLiteral("+") : QStringLiteral("-")) + msg;
        });
    }
    QStringList texts;
};

// Shared, as the player holds its channels: an opening on its way holds the channel too.
std::shared_ptr<PlayBackChannel> makeChannel(int vendor, const EntityDevice &entity, const EntityCamera &camera)
{
    if (vendor == DeviceTypeHK)
        return std::make_shared<PlayBackChannel_HK>(entity, camera, false);
    return std::make_shared<PlayBackChannel_DH>(entity, camera, false);
}

} // namespace

// Playback end to end: the player item, the vendor playback channels, the stand-in
// libraries and an emulated recorder with recordings on 2026-03-14 from 08:00 to 10:00.
class TestPlaybackPlayer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NorvaleSim::Recorder> m_recorder;
    int m_nextId = 0;

    void playBack(PlayBackChannelPlayer &player, int vendor, const QString &begin, const QString &end,
                  const QString &pwd = QStringLiteral("admin123"))
    {
        const int id = ++m_nextId;
        player.playBack(QStringLiteral("title"), QStringLiteral("NVR-P%1").arg(id), QStringLiteral("CAM-P%1").arg(id),
                        vendor, "127.0.0.1", m_recorder->port(), "admin", pwd, 2, false, begin, end);
    }

    EntityDevice entity(int vendor) const
    {
        return EntityDevice{QStringLiteral("NVR-shared-%1").arg(vendor), "127.0.0.1", m_recorder->port(), "admin",
                            "admin123", vendor};
    }


    // The channel's own "Stopped" arrives after the player's "Stopped" and "Playing".
    static bool channelStoppedItself(const QSignalSpy &states)
    {
        return firstArguments(states).lastIndexOf(QStringLiteral("Stopped")) > 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        useBuiltLibraries();
        m_recorder = startRecorder(1);
        QVERIFY(m_recorder);
    }

    void cleanupTestCase() { m_recorder.reset(); }

    void picturesStatesAndControls_data() { addVendors(true); }
    void picturesStatesAndControls()
    {
        QFETCH(int, vendor);
        QVideoSink sink;
        PlayBackChannelPlayer player;
        QSignalSpy sinkChanges(&player, &PlayBackChannelPlayer::videoSinkChanged);
        player.setVideoSink(&sink);
        player.setVideoSink(&sink);
        QCOMPARE(sinkChanges.count(), 1);
        QSignalSpy messages(&player, &PlayBackChannelPlayer::showMessage);
        QSignalSpy states(&player, &PlayBackChannelPlayer::playbackStateChanged);
        QSignalSpy times(&player, &PlayBackChannelPlayer::currentTimeChanged);
        SinkProbe shown(&sink);
        const size_t controlsBefore = m_recorder->playbackControls().size();

        playBack(player, vendor, kDay + "08:00:00", kDay + "08:01:40");
        QTRY_VERIFY_WITH_TIMEOUT(shown.frames() >= 5, 20000);
        QCOMPARE(texts(messages).mid(0, 4), QStringList({"-", "+正在连接...", "+连接设备...", "+拉取视频流..."}));
        QVERIFY(texts(messages).contains("-正在回放..."));
        QCOMPARE(firstArguments(states), QStringList({"Stopped", "Playing", "Playing"}));
        // Recordings come in the sub format, in the channel's colour with the chroma in place.
        const PictureSample s = sampleBackground(shown.last());
        const NorvaleSim::StreamFormat format = m_recorder->config().subStream;
        QCOMPARE(s.size, QSize(format.width, format.height));
        QVERIFY(showsColour(s, m_recorder->channelColour(2)));
        QTRY_VERIFY_WITH_TIMEOUT(player.getCurrentPosition() > 0, 20000);

        // Pausing twice or resuming while playing changes nothing.
        messages.clear();
        states.clear();
        player.pause();
        player.pause();
        QCOMPARE(firstArguments(states), QStringList({"Paused", "Paused"}));
        QCOMPARE(texts(messages), QStringList({"-已暂停", "-"}));
        player.resume();
        player.resume();
        QCOMPARE(firstArguments(states), QStringList({"Paused", "Paused", "Playing", "Playing"}));

        messages.clear();
        player.slowPlay();
        player.normalPlay();
        player.fastPlay();
        player.openSound();
        player.closeSound();
        player.seek(0);
        QCOMPARE(texts(messages),
                 QStringList({"-慢放", "-正常速度", "-快放", "-开启声音", "-关闭声音", "-跳转至: 0秒", "-"}));
        QCOMPARE(times.last().at(0).toInt(), 0);
        const std::string start = "seek=" + std::to_string(NorvaleWire::secondsFromCivil(2026, 3, 14, 8, 0, 0));
        const std::vector<std::string> expected{"pause", "resume", "speed=-1", "speed=0", "speed=1",
                                                "sound=1", "sound=0", start};
        const auto appliedSince = [this, controlsBefore] {
            const std::vector<std::string> all = m_recorder->playbackControls();
            return std::vector<std::string>(all.begin() + long(qMin(controlsBefore, all.size())), all.end());
        };
        QTRY_VERIFY_WITH_TIMEOUT(appliedSince() == expected, 10000);

        const QString name = QStringLiteral("回放_%1_%2.png").arg(QCoreApplication::applicationPid()).arg(vendor);
        const QString path = player.takeScreenshotWithPath(name);
        QCOMPARE(path, QFileInfo(QCoreApplication::applicationDirPath() + "/screenshot/" + name).absoluteFilePath());
        QVERIFY(QImage(path).width() > 0);
        QVERIFY(QFile::remove(path));

        player.stop();
        QCOMPARE(firstArguments(states).last(), QString("Stopped"));
        QVERIFY(!sink.videoFrame().isValid());
        QCOMPARE(player.getCurrentPosition(), -1);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->playbackViewers(), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
    }

    // The position is read by the user interface; at the end of the range the channel
    // stops by itself and lets the session go.
    void endOfRangeStopsTheChannel_data() { addVendors(true); }
    void endOfRangeStopsTheChannel()
    {
        QFETCH(int, vendor);
        QVideoSink sink;
        PlayBackChannelPlayer player;
        player.setVideoSink(&sink);
        QSignalSpy messages(&player, &PlayBackChannelPlayer::showMessage);
        QSignalSpy states(&player, &PlayBackChannelPlayer::playbackStateChanged);
        QSignalSpy times(&player, &PlayBackChannelPlayer::currentTimeChanged);
        playBack(player, vendor, kDay + "09:59:56", kDay + "10:00:00");
        QTRY_VERIFY_WITH_TIMEOUT(firstArguments(states).count("Playing") == 2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT((player.getCurrentPosition(), channelStoppedItself(states)), 30000);
        for (const auto &args : times)
            QVERIFY2(args.at(0).toInt() >= 0 && args.at(0).toInt() <= 4, qPrintable(args.at(0).toString()));
        // Hikvision learns the end only from the position it is asked for; Dahua also
        // from the library's end mark.
        if (vendor == DeviceTypeHK)
            QVERIFY(texts(messages).contains("-回放完成"));
        QCOMPARE(player.getCurrentPosition(), -1);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->playbackViewers(), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
        player.stop();
    }

    void openingFailures_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("pwd");
        QTest::addColumn<QStringList>("failures");

        const QString otherDay = QStringLiteral("2026-03-15 08:00:00");
        QTest::newRow("Hikvision, no recordings")
            << int(DeviceTypeHK) << otherDay << "admin123"
            << QStringList({"+回放失败: 指定时间范围内没有录像文件。请选择其他日期或时间段。"});
        QTest::newRow("Dahua, no recordings") << int(DeviceTypeDH) << otherDay << "admin123"
                                              << QStringList({"+回放失败:"});
        QTest::newRow("Hikvision, not a time") << int(DeviceTypeHK) << "2026-13-45 08:00:00" << "admin123"
                                               << QStringList({"+时间格式无效"});
        QTest::newRow("Dahua, not a time") << int(DeviceTypeDH) << "yesterday" << "admin123"
                                           << QStringList({"+时间格式无效"});
        QTest::newRow("Hikvision, login") << int(DeviceTypeHK) << kDay + "08:00:00" << "wrong"
                                          << QStringList({"+登录失败:用户名密码错误。"});
        QTest::newRow("Dahua, login") << int(DeviceTypeDH) << kDay + "08:00:00" << "wrong"
                                      << QStringList({"+错误:密码不正确！"});
    }
    void openingFailures()
    {
        QFETCH(int, vendor);
        QFETCH(QString, begin);
        QFETCH(QString, pwd);
        QFETCH(QStringList, failures);
        PlayBackChannelPlayer player;
        QSignalSpy messages(&player, &PlayBackChannelPlayer::showMessage);
        QSignalSpy states(&player, &PlayBackChannelPlayer::playbackStateChanged);
        const FinalTexts finalTexts(&player);
        playBack(player, vendor, begin, QStringLiteral("2026-03-15 09:00:00"), pwd);
        // Everything after the first failure comes in the same call, so once it is
        // there the rest is too.
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).size() > 4, 20000);
        const QStringList after = texts(messages).mid(4);
        QCOMPARE(after.size(), failures.size());
        for (int i = 0; i < failures.size(); ++i)
            QVERIFY2(after.at(i).startsWith(failures.at(i)), qPrintable(after.at(i)));
        // The failures are final, the texts before them are not.
        QCOMPARE(finalTexts.texts.size(), failures.size());
        QVERIFY2(("+" + finalTexts.texts.first()).startsWith(failures.first()), qPrintable(finalTexts.texts.first()));
        QCOMPARE(firstArguments(states), QStringList({"Stopped", "Playing"}));
        QCOMPARE(player.takeScreenshotWithPath("none.png"), QString());
        player.stop();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
    }

    void unsupportedDeviceType()
    {
        PlayBackChannelPlayer player;
        QSignalSpy messages(&player, &PlayBackChannelPlayer::showMessage);
        QSignalSpy states(&player, &PlayBackChannelPlayer::playbackStateChanged);
        const FinalTexts finalTexts(&player);
        playBack(player, 3, kDay + "08:00:00", kDay + "09:00:00");
        QCOMPARE(texts(messages), QStringList({"-", "+正在连接...", "+不支持的设备类型: 3"}));
        QCOMPARE(finalTexts.texts, QStringList({"不支持的设备类型: 3"}));
        QCOMPARE(firstArguments(states), QStringList({"Stopped"}));
        QCOMPARE(player.getCurrentPosition(), -1);
        // Without a channel the controls do nothing at all.
        player.seek(10);
        player.pause();
        player.resume();
        player.fastPlay();
        QCOMPARE(messages.size(), 3);
        QCOMPARE(states.size(), 1);
    }

    // What the channels do before their playback has opened, and with a session that
    // is logged in already.
    void channelBeforeOpeningAndOnSharedSession_data() { addVendors(true); }
    void channelBeforeOpeningAndOnSharedSession()
    {
        QFETCH(int, vendor);
        EntityDevice unsupported = entity(vendor);
        unsupported.devicetype = 3;
        auto orphan = makeChannel(vendor, unsupported, EntityCamera{"CAM-orphan", QString(), 2});
        MessageLog orphanMessages(orphan.get());
        QVERIFY(!orphan->start());
        QCOMPARE(orphanMessages.texts, QStringList({"+拉取视频流...", "+设备获取失败"}));

        auto first = makeChannel(vendor, entity(vendor), EntityCamera{"CAM-first", entity(vendor).nvrId, 2});
        QSignalSpy firstStates(first.get(), &PlayBackChannel::playbackStateChanged);
        MessageLog firstMessages(first.get());
        first->setTimeRange(kDay + "08:00:00", kDay + "09:00:00");
        QVERIFY(first->slowPlay());
        QVERIFY(!first->seek(5));
        QVERIFY(!first->pause());
        QVERIFY(firstMessages.texts.isEmpty());
        QVERIFY(first->start());
        QTRY_COMPARE_WITH_TIMEOUT(firstStates.count(), 1, 20000);

        auto second = makeChannel(vendor, entity(vendor), EntityCamera{"CAM-second", entity(vendor).nvrId, 2});
        MessageLog secondMessages(second.get());
        QSignalSpy secondStates(second.get(), &PlayBackChannel::playbackStateChanged);
        second->setTimeRange(kDay + "08:30:00", kDay + "09:00:00");
        QVERIFY(second->start());
        QCOMPARE(secondMessages.texts, QStringList({"+拉取视频流...", "+设备登录成功!正在调取回放视频..."}));
        QTRY_COMPARE_WITH_TIMEOUT(firstArguments(secondStates), QStringList({"Playing"}), 20000);

        // A later login result of the same session does not open anything again.
        const auto device = WorkDevice::GetInstance()->GetDevice(entity(vendor));
        Q_EMIT device->LoginResult(true, device->lUserID, QString());
        QTest::qWait(200);
        QCOMPARE(firstStates.count(), 1);
        QCOMPARE(secondStates.count(), 1);

        QVERIFY(second->stop());
        QCOMPARE(firstArguments(secondStates).last(), QString("Stopped"));
        QCOMPARE(m_recorder->sessions(), 1);
        QVERIFY(first->stop());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
        // Stopping again: Hikvision has no playback left to stop, Dahua always succeeds.
        QCOMPARE(first->stop(), vendor == DeviceTypeDH);
    }

    // The replay's first key picture shows although this thread was busy while the replay
    // started: the channel takes the stream's data from its start, not from when this
    // thread hears that it opened. The recorder sends no second key picture.
    void firstKeyPictureWhileTheApplicationIsBusy_data() { addVendors(true); }
    void firstKeyPictureWhileTheApplicationIsBusy()
    {
        QFETCH(int, vendor);
        const auto recorder = startRecorderOfOneKeyPicture(1);
        QVERIFY(recorder);
        const EntityDevice e{QStringLiteral("NVR-one-key-%1").arg(vendor), "127.0.0.1", recorder->port(), "admin",
                             "admin123", vendor};
        // Logged in already, the replay opens as soon as it is asked for.
        const auto session = WorkDevice::GetInstance()->GetDevice(e);
        QTRY_VERIFY_WITH_TIMEOUT(session->isLogin, 20000);
        session->AddPlaybackUser("hold");
        QVideoSink sink;
        PlayBackChannelPlayer player;
        player.setVideoSink(&sink);
        SinkProbe shown(&sink);
        player.playBack("title", e.nvrId, "CAM-one-key", vendor, e.ip, e.port, e.username, e.pwd, 2, false,
                        kDay + "08:00:00", kDay + "09:00:00");
        // The opening starts from the queue; meanwhile the recorder begins to send.
        QCoreApplication::processEvents();
        for (int waited = 0; recorder->playbackViewers() == 0 && waited < 20000; waited += 10)
            QThread::msleep(10);
        QThread::msleep(300);
        QTRY_VERIFY_WITH_TIMEOUT(shown.frames() > 0, 20000);
        player.stop();
        session->RemovePlaybackUser("hold");
        QTRY_COMPARE_WITH_TIMEOUT(recorder->sessions(), 0, 10000);
    }

    // HCNetSDK keeps one exception callback for the process: a live pane registers it
    // first, and playback exceptions must still reach the playback.
    void hikExceptionsReachPlaybackBesideLive()
    {
        QVideoSink liveSink;
        QVideoSink playbackSink;
        LiveChannelPlayer live;
        PlayBackChannelPlayer playback;
        live.setVideoSink(&liveSink);
        playback.setVideoSink(&playbackSink);
        SinkProbe liveShown(&liveSink);
        SinkProbe playbackShown(&playbackSink);
        live.start("NVR-live", "CAM-live", DeviceTypeHK, "127.0.0.1", m_recorder->port(), "admin", "admin123", 1);
        QTRY_VERIFY_WITH_TIMEOUT(liveShown.frames() > 0, 20000);
        playBack(playback, DeviceTypeHK, kDay + "08:00:00", kDay + "09:00:00");
        QTRY_VERIFY_WITH_TIMEOUT(playbackShown.frames() > 0, 20000);

        QSignalSpy liveMessages(&live, &LiveChannelPlayer::showMessage);
        QSignalSpy playbackMessages(&playback, &PlayBackChannelPlayer::showMessage);
        raiseHikException(0x8003);
        QTRY_COMPARE_WITH_TIMEOUT(texts(playbackMessages), QStringList({"+网络预览异常!"}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(texts(liveMessages), QStringList({"+错误:网络预览异常!"}), 10000);
        // Types without a playback text hide the overlay.
        playbackMessages.clear();
        raiseHikException(0x8001);
        QTRY_COMPARE_WITH_TIMEOUT(texts(playbackMessages), QStringList({"-"}), 10000);
        live.close();
        playback.stop();
    }

    void soundPlaysWhileOpen()
    {
        QVideoSink sink;
        PlayBackChannelPlayer player;
        player.setVideoSink(&sink);
        SinkProbe shown(&sink);
        playBack(player, DeviceTypeDH, kDay + "08:00:00", kDay + "09:00:00");
        verifySoundOnlyWhileOpen(player, shown);
        player.stop();
    }

    void soundClosesWhileThePaneIsWhole()
    {
        verifySoundClosesWhileThePaneIsWhole<PlayBackChannelPlayer>(
            &PlayBackChannelPlayer::stop, [this](PlayBackChannelPlayer &player) {
                playBack(player, DeviceTypeDH, kDay + "08:00:00", kDay + "09:00:00");
            });
    }

    // Playbacks started and stopped over and over leave nothing open behind.
    void repeatedPlayBackAndStopLeaveNothingBehind()
    {
        // A sink per player, as per pane: a QVideoSink takes pictures from one thread only.
        QVideoSink hikSink;
        QVideoSink dahuaSink;
        PlayBackChannelPlayer hik;
        PlayBackChannelPlayer dahua;
        hik.setVideoSink(&hikSink);
        dahua.setVideoSink(&dahuaSink);
        for (int round = 0; round < 100; ++round) {
            const QString begin = kDay + QStringLiteral("08:%1:00").arg(round % 60, 2, 10, QChar('0'));
            playBack(hik, DeviceTypeHK, begin, kDay + "09:30:00");
            playBack(dahua, DeviceTypeDH, begin, kDay + "09:30:00");
            QTest::qWait(round % 10 == 0 ? 300 : 5);
            hik.stop();
            dahua.stop();
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->playbackViewers(), 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(stubCounts().total(), 0, 20000);
    }
};

// Screenshots convert pictures with Qt Multimedia, which needs a GUI application.
QTEST_MAIN(TestPlaybackPlayer)
#include "tst_playbackplayer.moc"
