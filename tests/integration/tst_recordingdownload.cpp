/*
 * Runs RecordingDownload end to end against one emulated recorder that is started once for the
 * whole case, and judges each saved MP4 with Mp4Probe: codec, picture size, duration, decode
 * errors, index placement and the clock burned into the first and last pictures. Other tests end a
 * download early by cancelling it, dropping the connection or asking for a range with no
 * recordings, and expect exactly one failed signal and no file. Refused ranges must fail at
 * start() without opening a recorder session. KeptFiles gives the test its own home folder, and
 * cleanup() empties it after every test, so filesLeft() sees only the current test's files.
 */
#include "device/EntityDevice.h"
#include "playback/RecordingDownload.h"
#include "KeptFiles.h"
#include "Mp4Probe.h"
#include "SdkTestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>

#include <QtTest>

using namespace Talvenix;

// A range of a recorder's recordings saved as MP4, end to end: the download object, the
// vendors' download by time in the stand-in libraries and an emulated recorder on
// loopback; the files are judged by FFmpeg's own tools.
class TestRecordingDownload : public QObject
{
    Q_OBJECT

private:
    // Shared by every test and released in cleanupTestCase, so tests see one recorder whose
    // session count carries over between them.
    std::unique_ptr<NorvaleSim::Recorder> m_recorder;
    KeptFiles m_files;
    // Incremented before use, so the first download gets NVR-D1 and CAM-D1 and no two downloads
    // share ids.
    int m_nextId = 0;

    static QString folder() { return KeptFiles::folder(); }

    // Pads the day to two digits (5 becomes "05"), so the text keeps the yyyy-MM-dd HH:mm:ss form
    // that clockAt produces and the expectations compare against.
    static QString at(int day, const char *clock)
    {
        return QStringLiteral("2026-03-%1 %2").arg(day, 2, 10, QChar('0')).arg(clock);
    }

    // Returns what download.start() returns, always on the recorder's start channel under the name
    // "Gate".
    bool start(RecordingDownload &download, int vendor, const QString &begin, const QString &end)
    {
        const int id = ++m_nextId;
        return download.start(QStringLiteral("NVR-D%1").arg(id), QStringLiteral("CAM-D%1").arg(id), vendor,
                              "127.0.0.1", m_recorder->port(), "admin", "admin123",
                              m_recorder->config().startChannel, "Gate", begin, end);
    }

    // Lists files only, not subfolders, in the kept folder.
    QStringList filesLeft() const { return QDir(folder()).entryList(QDir::Files); }

    // The recorder's clock as the picture shows it, at the first or the last picture.
    static QString clockAt(const QString &path, QSize size, bool last)
    {
        // The clock is read from the pixels of a decoded picture, so it checks what was recorded
        // rather than the file's metadata.
        return Mp4Probe::burnedClock(Mp4Probe::picture(path, size, last), size).toString("yyyy-MM-dd HH:mm:ss");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Must succeed before anything is downloaded, so the files land in the test's own folder.
        QVERIFY(m_files.useOwnHome());
        useBuiltLibraries();
        m_recorder = startSearchRecorder(1);
        QVERIFY(m_recorder);
    }

    void cleanupTestCase() { m_recorder.reset(); }

    void cleanup() { m_files.clear(); }

    // The file holds the range picture for picture, its clock from the first second asked
    // to the last; stretches without recordings are left out and said so.
    void rangeIsSaved_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("lastClock");
        QTest::addColumn<bool>("gaps");
        for (const int vendor : {DeviceTypeHK, DeviceTypeDH}) {
            const char *name = vendor == DeviceTypeHK ? "Hikvision" : "Dahua";
            // The end is not included: a two-minute range lasts 120 s and its last picture shows
            // one second before the end.
            QTest::addRow("%s, two minutes", name) << vendor << at(10, "08:30:00") << at(10, "08:32:00") << 120.0
                                                   << at(10, "08:31:59") << false;
            // The range spans 122 minutes, yet 120 s are expected: one minute before noon and one
            // after two, with the stretch between having no recordings and reported as a gap.
            QTest::addRow("%s, across a gap", name) << vendor << at(10, "11:59:00") << at(10, "14:01:00") << 120.0
                                                    << at(10, "14:00:59") << true;
        }
    }
    void rangeIsSaved()
    {
        QFETCH(int, vendor);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(double, seconds);
        QFETCH(QString, lastClock);
        QFETCH(bool, gaps);
        RecordingDownload download;
        QSignalSpy saved(&download, &RecordingDownload::saved);
        QSignalSpy failed(&download, &RecordingDownload::failed);
        QVERIFY(start(download, vendor, begin, end));
        QVERIFY(download.running());
        // Either signal ends the wait; allows up to 300 s.
        QTRY_VERIFY_WITH_TIMEOUT(!saved.isEmpty() || !failed.isEmpty(), 300000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.isEmpty() ? QString() : failed.first().at(0).toString()));
        QVERIFY(!download.running());
        QCOMPARE(download.percent(), 100);

        const QString path = saved.first().at(0).toString();
        // The second argument of saved is empty exactly when the range had no gaps.
        QCOMPARE(saved.first().at(1).toString().isEmpty(), !gaps);
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder()).absoluteFilePath());
        QCOMPARE(filesLeft(), QStringList{QFileInfo(path).fileName()});
        const Mp4Probe probe = Mp4Probe::of(path);
        // The saved file is judged against the recorder's sub stream format.
        const NorvaleSim::StreamFormat format = m_recorder->config().subStream;
        const double interval = 1.0 / format.fps;
        QCOMPARE(probe.codec, QString("h264"));
        QCOMPARE(probe.size, QSize(format.width, format.height));
        // The duration may differ from the expected length by at most one picture interval, 1/fps.
        QVERIFY2(qAbs(probe.duration - seconds) <= interval, qPrintable(QString::number(probe.duration)));
        QCOMPARE(Mp4Probe::decodeErrors(path), QString());
        QVERIFY(Mp4Probe::indexAtFront(path));
        QCOMPARE(clockAt(path, probe.size, false), begin);
        QCOMPARE(clockAt(path, probe.size, true), lastClock);
    }

    // A download that ends without its file leaves nothing behind under any name.
    void unfinishedDownloadLeavesNoFile_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("ending");
        for (const int vendor : {DeviceTypeHK, DeviceTypeDH}) {
            const char *name = vendor == DeviceTypeHK ? "Hikvision" : "Dahua";
            QTest::addRow("%s, cancelled", name) << vendor << "cancelled";
            QTest::addRow("%s, recorder dropped", name) << vendor << "dropped";
            QTest::addRow("%s, no recordings", name) << vendor << "none";
        }
    }
    void unfinishedDownloadLeavesNoFile()
    {
        QFETCH(int, vendor);
        QFETCH(QString, ending);
        RecordingDownload download;
        QSignalSpy saved(&download, &RecordingDownload::saved);
        QSignalSpy failed(&download, &RecordingDownload::failed);
        const bool none = ending == "none";
        // The "none" case asks for a day with no recordings; the other cases use day 10.
        QVERIFY(start(download, vendor, at(none ? 11 : 10, "00:00:00"), at(none ? 11 : 10, "02:00:00")));
        if (!none) {
            // Waits for progress, so the cancel or the dropped connection happens in the middle of
            // a download.
            QTRY_VERIFY_WITH_TIMEOUT(download.percent() > 0, 120000);
            if (ending == "cancelled")
                download.cancel();
            else
                m_recorder->dropConnections();
        }
        // Exactly one failure, with no second one afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 120000);
        const QString message = failed.first().at(0).toString();
        // The prefix is six characters long, so size > 6 requires a reason after it.
        if (ending == "cancelled")
            QCOMPARE(message, QString("已取消下载"));
        else
            QVERIFY2(message.startsWith("下载失败: ") && message.size() > 6, qPrintable(message));
        QVERIFY(!download.running());
        QCOMPARE(saved.size(), 0);
        // Nothing is left behind, not even a partial file under another name.
        QCOMPARE(filesLeft(), QStringList());
    }

    // Ranges that cannot be asked for are refused before anything reaches the recorder.
    void badRangesAreRefused_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("text");
        // Read when the data is built, so "beyond now" ends an hour in the future.
        const QDateTime now = QDateTime::currentDateTime();
        const auto text = [](const QDateTime &t) { return t.toString("yyyy-MM-dd HH:mm:ss"); };
        QTest::newRow("end before start") << at(10, "09:00:00") << at(10, "08:00:00") << "结束时间必须晚于开始时间";
        QTest::newRow("empty") << at(10, "09:00:00") << at(10, "09:00:00") << "结束时间必须晚于开始时间";
        QTest::newRow("beyond now") << text(now.addSecs(-60)) << text(now.addSecs(3600)) << "所选时段超出了当前时间";
        // One second more than three hours.
        QTest::newRow("too long") << at(10, "08:00:00") << at(10, "11:00:01") << "一次最多下载3小时的录像";
        // Hour 25 cannot be parsed.
        QTest::newRow("not a time") << "2026-03-10 25:00:00" << at(10, "08:00:00") << "时间格式不正确";
    }
    void badRangesAreRefused()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, text);
        RecordingDownload download;
        // check() returns the refusal text alone; the failed signal carries it behind the same
        // prefix.
        QCOMPARE(download.check(begin, end), text);
        QSignalSpy failed(&download, &RecordingDownload::failed);
        // Taken before start(), so an unchanged count proves the refused start never reached the
        // recorder.
        const int sessions = m_recorder->sessions();
        QVERIFY(!start(download, DeviceTypeHK, begin, end));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), "下载失败: " + text);
        QVERIFY(!download.running());
        QCOMPARE(m_recorder->sessions(), sessions);
    }
};

QTEST_MAIN(TestRecordingDownload)
#include "tst_recordingdownload.moc"
