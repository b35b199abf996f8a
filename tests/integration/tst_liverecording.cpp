#include "device/EntityDevice.h"
#include "live/LiveChannelPlayer.h"
#include "KeptFiles.h"
#include "Mp4Probe.h"
#include "RtspCamera.h"
#include "SdkTestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QVideoSink>

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace Talvenix;

namespace {

// A camera of neither vendor, played by its RTSP address.
constexpr int kThirdMake = 3;

NorvaleSim::RtspCameraConfig rtspCameraConfig()
{
    NorvaleSim::RtspCameraConfig config;
    config.address = "127.0.0.1";
    config.user = "admin";
    config.password = "Cam12345";
    config.streams = {{"/main", 1, "N020 C01", {1280, 720, 25, 2000000}}, {"/sub", 1, "N020 C01", {352, 288, 25, 500000}}};
    return config;
}

const char *makeName(int make)
{
    return make == DeviceTypeHK ? "Hikvision" : make == DeviceTypeDH ? "Dahua" : "RTSP";
}

void addMakes()
{
    QTest::addColumn<int>("vendor");
    for (const int make : {int(DeviceTypeHK), int(DeviceTypeDH), kThirdMake})
        QTest::newRow(makeName(make)) << make;
}

} // namespace

// A live pane recorded into an MP4 file, end to end: the player, a vendor channel, the
// stand-in libraries and an emulated recorder on loopback; the files are judged by
// FFmpeg's own tools.
class TestLiveRecording : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NorvaleSim::Recorder> m_recorder;
    std::unique_ptr<NorvaleSim::RtspCamera> m_camera;
    KeptFiles m_files;
    int m_nextId = 0;

    static QString folder() { return KeptFiles::folder(); }

    void start(LiveChannelPlayer &player, int vendor, int channel = 1)
    {
        const int id = ++m_nextId;
        if (vendor == kThirdMake) {
            player.setProperty("mainStreamAddress", QString::fromStdString(m_camera->url(0)));
            player.setProperty("subStreamAddress", QString::fromStdString(m_camera->url(1)));
        }
        player.start(QStringLiteral("NVR-%1").arg(id), QStringLiteral("CAM-%1").arg(id), vendor, "127.0.0.1",
                     m_recorder->port(), "admin", "admin123", m_recorder->config().startChannel + channel - 1);
    }

    // Dahua recorders are always asked for the main stream; panes start on the sub stream.
    const NorvaleSim::StreamFormat &formatFor(int vendor) const
    {
        if (vendor == kThirdMake)
            return m_camera->config().streams[1].format;
        return vendor == DeviceTypeHK ? m_recorder->config().subStream : m_recorder->config().mainStream;
    }

    QSize sizeFor(int vendor) const { return QSize(formatFor(vendor).width, formatFor(vendor).height); }

    // A player that shows pictures and records them, with what it reports. The player
    // goes before the probe: its frame worker may still be feeding the sink.
    struct Recording
    {
        QVideoSink sink;
        SinkProbe shown{&sink};
        std::unique_ptr<LiveChannelPlayer> player = std::make_unique<LiveChannelPlayer>();
        QSignalSpy saved{player.get(), &LiveChannelPlayer::recordingSaved};
        QSignalSpy failed{player.get(), &LiveChannelPlayer::recordingFailed};

        Recording() { player->setVideoSink(&sink); }
    };

    void beginRecording(Recording &r, int vendor, const QString &camera)
    {
        start(*r.player, vendor);
        QTRY_VERIFY_WITH_TIMEOUT(r.shown.frames() >= 2, 20000);
        QVERIFY(r.player->startRecording(camera));
        QVERIFY(r.player->recording());
    }

    static QString savedPath(const QSignalSpy &saved)
    {
        return saved.isEmpty() ? QString() : saved.first().at(0).toString();
    }

    // Plays to its end as any player would, with its index at the front.
    static void verifyPlays(const QString &path, QSize size)
    {
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const Mp4Probe probe = Mp4Probe::of(path);
        QCOMPARE(probe.codec, QString("h264"));
        QCOMPARE(probe.size, size);
        QVERIFY(probe.pictures > 0);
        QCOMPARE(Mp4Probe::decodeErrors(path), QString());
        QVERIFY(Mp4Probe::indexAtFront(path));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_files.useOwnHome());
        useBuiltLibraries();
        m_recorder = startRecorder(1);
        QVERIFY(m_recorder);
        m_camera = std::make_unique<NorvaleSim::RtspCamera>(rtspCameraConfig());
        QVERIFY2(m_camera->start(), m_camera->errorString().c_str());
    }

    void cleanupTestCase()
    {
        m_camera.reset();
        m_recorder.reset();
    }

    void cleanup() { m_files.clear(); }

    // About three seconds recorded: the file holds them, picture for picture, and the
    // clock burnt into its pictures shows when they were taken.
    void recordingPlays_data() { addMakes(); }
    void recordingPlays()
    {
        QFETCH(int, vendor);
        Recording r;
        const QDateTime began = QDateTime::currentDateTime();
        const int skippedBefore = m_recorder->livePicturesSkipped();
        beginRecording(r, vendor, "Gate 门口");
        QTRY_VERIFY_WITH_TIMEOUT(r.player->recordedSeconds() >= 3, 30000);
        r.player->stopRecording();
        QVERIFY(!r.player->recording());
        QCOMPARE(r.player->recordedSeconds(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(r.saved.size(), 1, 60000);
        QCOMPARE(r.failed.size(), 0);

        const QString path = savedPath(r.saved);
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder()).absoluteFilePath());
        QVERIFY2(QFileInfo(path).fileName().startsWith("Gate 门口_"), qPrintable(path));
        verifyPlays(path, sizeFor(vendor));

        const Mp4Probe probe = Mp4Probe::of(path);
        const double interval = 1.0 / formatFor(vendor).fps;
        // A recorder on a busy machine may fall behind and skip pictures, as a real one
        // does; the file may lack those, and no more (the emulated RTSP camera skips none).
        const int skipped = vendor == kThirdMake ? 0 : m_recorder->livePicturesSkipped() - skippedBefore;
        const double leeway = (1 + skipped) * interval;
        QVERIFY2(probe.duration >= 3.0 - leeway, qPrintable(QStringLiteral("%1 s, the recorder skipped %2 pictures")
                                                                .arg(probe.duration).arg(skipped)));
        QVERIFY2(qAbs(probe.duration - probe.pictures * interval) <= leeway,
                 qPrintable(QStringLiteral("%1 s, %2 pictures, the recorder skipped %3")
                                .arg(probe.duration).arg(probe.pictures).arg(skipped)));

        // The emulated RTSP camera plays a loop of pictures, whose clock goes round.
        if (vendor == kThirdMake)
            return;
        const QDateTime first = Mp4Probe::burnedClock(Mp4Probe::picture(path, probe.size, false), probe.size);
        const QDateTime last = Mp4Probe::burnedClock(Mp4Probe::picture(path, probe.size, true), probe.size);
        QVERIFY2(first.isValid() && last.isValid(), "no clock in the pictures");
        QVERIFY2(qAbs(began.secsTo(first)) <= 3, qPrintable(first.toString(Qt::ISODate)));
        QVERIFY2(qAbs(first.secsTo(last) - probe.duration) <= 1.0 + interval,
                 qPrintable(first.toString(Qt::ISODate) + " - " + last.toString(Qt::ISODate)));
    }

    // However the recording ends, the file plays.
    void recordingEndsWithThePane_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("end");
        for (const int vendor : {int(DeviceTypeHK), int(DeviceTypeDH), kThirdMake}) {
            for (const char *end : {"pane closed", "camera changed", "stream lost", "player gone"})
                QTest::addRow("%s, %s", makeName(vendor), end) << vendor << QString(end);
        }
    }
    void recordingEndsWithThePane()
    {
        QFETCH(int, vendor);
        QFETCH(QString, end);
        Recording r;
        beginRecording(r, vendor, "Yard");
        QTRY_VERIFY_WITH_TIMEOUT(r.player->recordedSeconds() >= 1, 30000);
        if (end == "pane closed")
            r.player->close();
        else if (end == "camera changed")
            start(*r.player, vendor, 2);
        else if (end == "stream lost" && vendor == kThirdMake)
            m_camera->dropConnections();
        else if (end == "stream lost")
            m_recorder->dropConnections();
        else
            r.player.reset();

        QString path;
        if (r.player) {
            QTRY_VERIFY_WITH_TIMEOUT(!r.player->recording(), 30000);
            QTRY_COMPARE_WITH_TIMEOUT(r.saved.size(), 1, 60000);
            path = savedPath(r.saved);
        } else {
            // Nobody hears of it; the file is finished all the same.
            const QStringList files = QDir(folder()).entryList({"Yard_*.mp4"}, QDir::Files);
            QCOMPARE(files.size(), 1);
            path = QDir(folder()).filePath(files.first());
            QTRY_VERIFY_WITH_TIMEOUT(Mp4Probe::indexAtFront(path), 60000);
        }
        verifyPlays(path, sizeFor(vendor));
    }

    // A folder that cannot be written, and a disk that fills while the pane records: a
    // clear error, and whatever was recorded before still plays.
    void failuresAreReported_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        for (const int vendor : {DeviceTypeHK, DeviceTypeDH}) {
            const char *name = makeName(vendor);
            QTest::addRow("%s, folder not writable", name) << vendor << "folder" << "录像失败: 无法写入文件夹 ";
            QTest::addRow("%s, disk full", name) << vendor << "full" << "录像中断: 无法继续写入 ";
        }
    }
    void failuresAreReported()
    {
        QFETCH(int, vendor);
        QFETCH(QString, fault);
        QFETCH(QString, text);
        if (fault == "folder") {
            // A file where the folder should be stops even a user who may write anywhere.
            QVERIFY(QDir().mkpath(QFileInfo(folder()).absolutePath()));
            QFile blocker(folder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // Every file of this process stops growing past the limit, as on a full disk.
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &before);
            QFile::remove(folder());
        });
        if (fault == "full") {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit full{rlim_t(formatFor(vendor).bitRate / 8 * 3), before.rlim_max};
            QVERIFY(setrlimit(RLIMIT_FSIZE, &full) == 0);
        }

        Recording r;
        beginRecording(r, vendor, "Full");
        QTRY_COMPARE_WITH_TIMEOUT(r.failed.size(), 1, 60000);
        QVERIFY2(r.failed.first().at(0).toString().startsWith(text), qPrintable(r.failed.first().at(0).toString()));
        QVERIFY(!r.player->recording());
        QCOMPARE(r.saved.size(), 0);
        const QStringList files = QDir(folder()).entryList({"Full_*"}, QDir::Files);
        if (fault == "folder") {
            QVERIFY(files.isEmpty());
            return;
        }
        QCOMPARE(files.size(), 1);
        const QString path = QDir(folder()).filePath(files.first());
        QVERIFY2(r.failed.first().at(0).toString().endsWith(path), qPrintable(r.failed.first().at(0).toString()));
        const Mp4Probe probe = Mp4Probe::of(path);
        QCOMPARE(probe.codec, QString("h264"));
        QVERIFY(probe.duration >= 1.0);
        QCOMPARE(Mp4Probe::decodeErrors(path), QString());
    }

    void nothingToRecordWithoutAStream()
    {
        LiveChannelPlayer player;
        QVERIFY(!player.startRecording("none"));
        QVERIFY(!player.recording());
    }
};

QTEST_MAIN(TestLiveRecording)
#include "tst_liverecording.moc"
