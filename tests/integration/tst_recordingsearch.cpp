#include "device/EntityDevice.h"
#include "playback/PlayBackChannelPlayer.h"
#include "playback/RecordingSearch.h"
#include "SdkTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Talvenix;

namespace {

// The recorder's days: a gap from noon to two on the 14th, the 15th whole (it abuts the
// 14th at midnight), nothing on the 13th, and on the 16th two files that overlap.
std::unique_ptr<NorvaleSim::Recorder> startRecorder()
{
    NorvaleSim::RecorderConfig config;
    config.address = "127.0.0.1";
    config.channelNames = {"Gate", "Yard"};
    config.users = {{"admin", "admin123"}};
    config.addRecording(-1, "2026-03-14", 0, 12);
    config.addRecording(-1, "2026-03-14", 14, 24);
    config.addRecording(-1, "2026-03-15", 0, 24);
    config.addRecording(2, "2026-03-16", 8, 10);
    config.addRecording(2, "2026-03-16", 9, 11);
    auto recorder = std::make_unique<NorvaleSim::Recorder>(config);
    return recorder->start() ? std::move(recorder) : nullptr;
}

QVariantList spans(std::initializer_list<std::pair<qreal, qreal>> list)
{
    QVariantList spans;
    for (const auto &[begin, end] : list)
        spans.append(QVariantMap{{QStringLiteral("begin"), begin}, {QStringLiteral("end"), end}});
    return spans;
}

} // namespace

// The day's recordings as a replay pane asks for them: through the recorder's shared
// session, the vendors' record search, the stand-in libraries and an emulated recorder.
class TestRecordingSearch : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NorvaleSim::Recorder> m_recorder;
    int m_nextId = 0;

    void search(RecordingSearch &search, int vendor, const QString &day, qreal knownUntil = 1440,
                const QString &cameraId = QString())
    {
        const int id = ++m_nextId;
        search.search(QStringLiteral("NVR-R%1").arg(id), cameraId.isEmpty() ? QStringLiteral("CAM-R%1").arg(id) : cameraId,
                      vendor, "127.0.0.1", m_recorder->port(), "admin", "admin123", 2, day, knownUntil);
    }


private Q_SLOTS:
    void initTestCase()
    {
        useBuiltLibraries();
        m_recorder = startRecorder();
        QVERIFY(m_recorder);
    }

    void cleanupTestCase() { m_recorder.reset(); }

    void init() { QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000); }

    void cleanup()
    {
        m_recorder->setSearchUnanswered(false);
        QTRY_COMPARE_WITH_TIMEOUT(stubCounts().total(), 0, 20000);
    }

    void listsTheDay_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QVariantList>("expected");
        for (const int vendor : {int(DeviceTypeHK), int(DeviceTypeDH)}) {
            const char *name = vendor == DeviceTypeHK ? "Hikvision" : "Dahua";
            QTest::addRow("%s: a gap from noon to two", name) << vendor << "2026-03-14" << spans({{0, 720}, {840, 1440}});
            QTest::addRow("%s: a whole day after one that ends at midnight", name)
                << vendor << "2026-03-15" << spans({{0, 1440}});
            QTest::addRow("%s: overlapping files", name) << vendor << "2026-03-16" << spans({{480, 660}});
            QTest::addRow("%s: nothing recorded", name) << vendor << "2026-03-13" << QVariantList();
        }
    }
    void listsTheDay()
    {
        QFETCH(int, vendor);
        QFETCH(QString, day);
        QFETCH(QVariantList, expected);
        RecordingSearch recordings;
        search(recordings, vendor, day);
        QVERIFY(!recordings.settled());
        QVERIFY(recordings.covers(recordings.cameraId(), day));
        QTRY_VERIFY_WITH_TIMEOUT(recordings.answered(), 10000);
        QVERIFY(recordings.settled());
        QCOMPARE(recordings.spans(), expected);
        // The search leaves the session as it found it: nobody else used it, so it closes.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
    }

    // Where a replay asked for at a minute starts, on the day with the noon gap; today
    // (known up to 13:30) nothing after the gap can be replayed yet.
    void findsTheNextRecording_data()
    {
        QTest::addColumn<qreal>("knownUntil");
        QTest::addColumn<qreal>("asked");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("in a recording") << 1440.0 << 600.0 << 600.0;
        QTest::newRow("its first minute") << 1440.0 << 0.0 << 0.0;
        QTest::newRow("the gap's first minute") << 1440.0 << 720.0 << 840.0;
        QTest::newRow("in the gap") << 1440.0 << 750.5 << 840.0;
        QTest::newRow("the last minute") << 1440.0 << 1439.0 << 1439.0;
        QTest::newRow("today, in the gap") << 810.0 << 750.0 << -1.0;
        QTest::newRow("today, before the gap") << 810.0 << 700.0 << 700.0;
        QTest::newRow("today, past what is known") << 810.0 << 815.0 << 815.0;
    }
    void findsTheNextRecording()
    {
        QFETCH(qreal, knownUntil);
        QFETCH(qreal, asked);
        QFETCH(qreal, expected);
        RecordingSearch recordings;
        search(recordings, DeviceTypeHK, "2026-03-14", knownUntil);
        QTRY_VERIFY_WITH_TIMEOUT(recordings.answered(), 10000);
        QCOMPARE(recordings.nextRecording(asked), expected);
    }

    void emptyDayHasNoNextRecording()
    {
        RecordingSearch recordings;
        search(recordings, DeviceTypeDH, "2026-03-13");
        QCOMPARE(recordings.nextRecording(600), 600.0);
        QTRY_VERIFY_WITH_TIMEOUT(recordings.answered(), 10000);
        QCOMPARE(recordings.nextRecording(600), -1.0);
    }

    // A recorder that does not answer the search holds nothing up: the search settles
    // after its patience, the replay may start anywhere, and no band is known.
    void unansweredSearchSettlesAfterItsPatience_data() { addVendors(); }
    void unansweredSearchSettlesAfterItsPatience()
    {
        QFETCH(int, vendor);
        m_recorder->setSearchUnanswered(true);
        RecordingSearch recordings;
        recordings.setPatience(300);
        search(recordings, vendor, "2026-03-14");
        QTRY_VERIFY_WITH_TIMEOUT(recordings.settled(), 10000);
        QVERIFY(!recordings.answered());
        QCOMPARE(recordings.spans(), QVariantList());
        QCOMPARE(recordings.nextRecording(750), 750.0);
        // A replay of the same camera shares the session the search opened.
        QVideoSink sink;
        PlayBackChannelPlayer player;
        player.setVideoSink(&sink);
        SinkProbe shown(&sink);
        player.playBack("title", QStringLiteral("NVR-R%1").arg(m_nextId), recordings.cameraId(), vendor, "127.0.0.1",
                        m_recorder->port(), "admin", "admin123", 2, false, "2026-03-14 15:00:00",
                        "2026-03-14 16:00:00");
        QTRY_VERIFY_WITH_TIMEOUT(shown.frames() > 0, 20000);
        QCOMPARE(m_recorder->sessions(), 1);
        player.stop();
    }

    // Whoever lets go of a search on its way (a new search, clear, the pane's end) gets
    // no late answer, and the library's search ends.
    void searchLetGoOnItsWay_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("how");
        for (const int vendor : {int(DeviceTypeHK), int(DeviceTypeDH)}) {
            const char *name = vendor == DeviceTypeHK ? "Hikvision" : "Dahua";
            for (const char *how : {"search again", "clear", "destroy"})
                QTest::addRow("%s: %s", name, how) << vendor << QString::fromLatin1(how);
        }
    }
    void searchLetGoOnItsWay()
    {
        QFETCH(int, vendor);
        QFETCH(QString, how);
        m_recorder->setSearchUnanswered(true);
        auto recordings = std::make_unique<RecordingSearch>();
        search(*recordings, vendor, "2026-03-13");
        QTRY_VERIFY_WITH_TIMEOUT(m_recorder->sessions() == 1, 10000);
        QTest::qWait(200);
        if (how == "search again") {
            m_recorder->setSearchUnanswered(false);
            search(*recordings, vendor, "2026-03-14");
            QTRY_VERIFY_WITH_TIMEOUT(recordings->answered(), 10000);
            QCOMPARE(recordings->spans(), spans({{0, 720}, {840, 1440}}));
            QCOMPARE(recordings->day(), QStringLiteral("2026-03-14"));
        } else if (how == "clear") {
            recordings->clear();
            QVERIFY(recordings->settled());
            QCOMPARE(recordings->cameraId(), QString());
            m_recorder->setSearchUnanswered(false);
            QTest::qWait(300);
            QVERIFY(!recordings->answered());
        } else {
            recordings.reset();
            m_recorder->setSearchUnanswered(false);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
    }
};

QTEST_GUILESS_MAIN(TestRecordingSearch)
#include "tst_recordingsearch.moc"
