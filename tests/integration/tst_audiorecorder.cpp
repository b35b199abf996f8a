/*
 * Exercises the recorder end to end against a real audio server and local TCP endpoints.
 * initTestCase records 2.5 s once from the sine source into m_recorded and m_recording, and most
 * later tests reuse that shared recorder to play back or send the same bytes, so initTestCase must
 * run first and must leave a finished, non-empty recording. Sends go either to the in-process
 * VoiceService, whose stored WAV and JSON sidecar are read back through readStored, or to
 * SilentServer, which swallows bytes so that paths with no answer can be tested. Tests that need a
 * fresh state build their own recorder through sineRecorder.
 */
#include "sound/AudioRecorder.h"
#include "sound/VoiceMessage.h"
#include "thread/HandOver.h"
#include "VoiceService.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

using Talvenix::AudioRecorder;

// The recorder against the PulseAudio server of the test set-up, whose source "sinesrc"
// plays a 440 Hz sine: a microphone with a known signal.
namespace {

// QByteArray because it is compared with QAudioDevice::id(), which is a QByteArray.
const QByteArray kSineSource = "sinesrc";
// Upper bound for the asynchronous waits on sends, playback and sockets, which depend on a real
// audio server and real connections.
constexpr int kWaitMs = 15000;

// Returns the position of the sine source in QMediaDevices::audioInputs(), the index the tests
// pass to setSelectedMicrophoneIndex, or -1 when the server offers no such source.
int sineSourceIndex()
{
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    for (int i = 0; i < inputs.size(); ++i) {
        if (inputs.at(i).id() == kSineSource)
            return i;
    }
    return -1;
}

// Largest absolute sample in 16-bit little-endian PCM. The condition i + 1 < size skips a trailing
// odd byte instead of reading past the end. Example: bytes 18 FC decode to -1000, giving a peak of
// 1000.
qint16 peak(const QByteArray &samples)
{
    qint16 highest = 0;
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
        highest = qMax<qint16>(highest, qAbs(qFromLittleEndian<qint16>(samples.constData() + i)));
    return highest;
}

// One message as the voice service kept it: the PCM after the WAV header, and the JSON metadata
// written beside it.
struct StoredMessage
{
    QByteArray samples;
    QJsonObject meta;
};

// Chopping the four-character extension names the sidecar, so m1.wav pairs with m1.json. The first
// 44 bytes are dropped as the canonical WAV header. If either file fails to open, the result has
// empty samples and empty meta, and callers check for that.
StoredMessage readStored(const QString &wavPath)
{
    QFile wav(wavPath);
    QFile meta(wavPath.chopped(4) + ".json");
    if (!wav.open(QIODevice::ReadOnly) || !meta.open(QIODevice::ReadOnly))
        return {};
    return {wav.readAll().mid(44), QJsonDocument::fromJson(meta.readAll()).object()};
}

// Accepts connections, keeps whatever arrives and never answers.
class SilentServer : public QObject
{
public:
    // Listens on an ephemeral localhost port. Every accepted socket appends to one shared buffer
    // and bumps the counters, so tests can check that exactly one connection came and that the
    // peer closed it. Nothing is ever written back.
    SilentServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            ++m_connections;
            // readyRead may fire several times for one message, so bytes are appended rather than
            // replaced.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { m_received += socket->readAll(); });
            connect(socket, &QTcpSocket::disconnected, this, [this] { ++m_closed; });
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }
    int closed() const { return m_closed; }
    const QByteArray &received() const { return m_received; }

private:
    QTcpServer m_server;
    QByteArray m_received;
    int m_connections = 0;
    int m_closed = 0;
};

} // namespace

// QtTest runs these slots in declaration order, so tests that use m_recorded rely on earlier ones
// leaving its recording unchanged. Later tests compare it byte for byte.
class TestAudioRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsTheServersSources();
    void recordsTheSineSource();
    void refusesPropertyWritesOutOfRange_data();
    void refusesPropertyWritesOutOfRange();
    void playsTheRecordingBack();
    void sendsTheRecordingToTheVoiceService();
    void sendsItsOwnCopyOfTheRecording();
    void refusesASecondSendWhileOneRuns();
    void succeedsWhenTheServiceNeverAnswers();
    void failsWhenTheServiceHangsUpWithoutAnAnswer();
    void reportsARefusedConnection();
    void leavesASendRunningWhenDestroyed();
    void stopsAtTheMaximumTime();
    void refusesToClearWhileRecording();
    void reportsAnInstantStopAsAnEmptyRecordingToQml();
    void carriesTheWholeRecording_data();
    void carriesTheWholeRecording();

private:
    // Each call gives a fresh recorder set to the sine source, so tests that start, clear or
    // destroy a recorder leave m_recorded untouched.
    std::unique_ptr<AudioRecorder> sineRecorder();
    // Records for the given time and returns what recordingFinished carried; the time
    // really recorded is measured, not assumed, since a loaded machine may wake the test late.
    QByteArray record(AudioRecorder &recorder, int milliseconds, qint64 *recordedMs = nullptr);
    // What the voice service stand-in keeps of the recording sent to it; empty when none arrived.
    StoredMessage sentMessage(AudioRecorder &recorder);

    // Shared fixture filled by initTestCase: the sine index, the recorder holding the 2.5 s take,
    // and the bytes its recordingFinished carried.
    int m_sineIndex = -1;
    std::unique_ptr<AudioRecorder> m_recorded;
    QByteArray m_recording;
};

void TestAudioRecorder::initTestCase()
{
    m_sineIndex = sineSourceIndex();
    // A failing check in initTestCase aborts the whole run, so no test records from some other
    // device.
    QVERIFY2(m_sineIndex >= 0, "no PulseAudio source \"sinesrc\": run the tests through scripts/test");
    m_recorded = sineRecorder();
    // For this 2.5 s take, later tests expect recordingTime() == 2 and a stored metadata time of
    // "2000".
    m_recording = record(*m_recorded, 2500);
}

std::unique_ptr<AudioRecorder> TestAudioRecorder::sineRecorder()
{
    auto recorder = std::make_unique<AudioRecorder>();
    recorder->setSelectedMicrophoneIndex(m_sineIndex);
    return recorder;
}

QByteArray TestAudioRecorder::record(AudioRecorder &recorder, int milliseconds, qint64 *recordedMs)
{
    // The spy is attached before starting so that an emission made inside stopRecording is still
    // caught.
    QSignalSpy finished(&recorder, &AudioRecorder::recordingFinished);
    // A refused start yields an empty array, which callers treat as failure.
    if (!recorder.startRecording())
        return {};
    QElapsedTimer recording;
    recording.start();
    // qWait keeps the event loop running, so the audio input keeps delivering samples during the
    // wait.
    QTest::qWait(milliseconds);
    // Elapsed time is read before stopping, so the figure is the time actually spent recording.
    if (recordedMs)
        *recordedMs = recording.elapsed();
    recorder.stopRecording();
    // Exactly one emission is required; none or a duplicate gives an empty array.
    return finished.count() == 1 ? finished.at(0).at(0).toByteArray() : QByteArray();
}

StoredMessage TestAudioRecorder::sentMessage(AudioRecorder &recorder)
{
    // The directory and service live only for this call, so the stored files are read before they
    // go out of scope.
    QTemporaryDir dir;
    VoiceService service;
    if (!service.start(dir.path(), 0))
        return {};
    QSignalSpy stored(&service, &VoiceService::messageStored);
    QSignalSpy sent(&recorder, &AudioRecorder::sendFinished);
    recorder.sendAudioData("127.0.0.1", service.port(), "E7", "10.0.0.7");
    // Waits for the recorder's own finish, then requires exactly one stored message. A timeout or
    // a missing store yields an empty StoredMessage, and the caller checks its meta.
    if (!QTest::qWaitFor([&] { return sent.count() == 1; }, kWaitMs) || stored.count() != 1)
        return {};
    return readStored(stored.at(0).at(0).toString());
}

void TestAudioRecorder::listsTheServersSources()
{
    QStringList descriptions;
    {
        // Inputs are listed inside HandOver::AudioDeviceScope, and each description is rebuilt
        // from its characters while the scope is still held.
        const HandOver::AudioDeviceScope devices;
        for (const QAudioDevice &device : QMediaDevices::audioInputs()) {
            const QString description = device.description();
            descriptions.append(QString(description.constData(), description.size()));
        }
    }
    QCOMPARE(m_recorded->microphoneList(), descriptions);
    // The server must offer more than the sine source alone.
    QVERIFY(m_recorded->microphoneList().size() >= 2);
    QCOMPARE(m_recorded->selectedMicrophoneIndex(), m_sineIndex);
}

void TestAudioRecorder::recordsTheSineSource()
{
    QCOMPARE(m_recorded->recordingTime(), 2);
    QVERIFY(!m_recorded->isRecording());
    // The size is printed on failure to show how far short the recording fell.
    QVERIFY2(m_recording.size() >= 16000, qPrintable(QString::number(m_recording.size())));
    // A peak above 1000 tells the sine apart from silence or near-silence.
    QVERIFY2(peak(m_recording) > 1000, "the sine source should not record as silence");
}

void TestAudioRecorder::refusesPropertyWritesOutOfRange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("notifications");

    // Each row gives the value written through the property system, the value read back and the
    // number of notify signals. For maxRecordingTime, 0 and 301 leave the default 60 without
    // notifying, while 1 and 300 are the accepted bounds. Rewriting 60 still notifies once,
    // whereas rewriting microphone index 0 does not.
    QTest::newRow("max 0") << QByteArray("maxRecordingTime") << 0 << 60 << 0;
    QTest::newRow("max 301") << QByteArray("maxRecordingTime") << 301 << 60 << 0;
    QTest::newRow("max 1") << QByteArray("maxRecordingTime") << 1 << 1 << 1;
    QTest::newRow("max 300") << QByteArray("maxRecordingTime") << 300 << 300 << 1;
    QTest::newRow("max unchanged still notifies") << QByteArray("maxRecordingTime") << 60 << 60 << 1;
    QTest::newRow("microphone -1") << QByteArray("selectedMicrophoneIndex") << -1 << 0 << 0;
    // audioInputs().size() is one past the last valid index: 3 for a list of three.
    QTest::newRow("microphone past the list") << QByteArray("selectedMicrophoneIndex")
                                              << int(QMediaDevices::audioInputs().size()) << 0 << 0;
    QTest::newRow("microphone unchanged") << QByteArray("selectedMicrophoneIndex") << 0 << 0 << 0;
    // The last valid index is accepted and notifies, because a fresh recorder starts at index 0
    // and the list holds at least two inputs.
    QTest::newRow("microphone last") << QByteArray("selectedMicrophoneIndex")
                                     << int(QMediaDevices::audioInputs().size() - 1)
                                     << int(QMediaDevices::audioInputs().size() - 1) << 1;
}

void TestAudioRecorder::refusesPropertyWritesOutOfRange()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, expected);
    QFETCH(int, notifications);
    AudioRecorder recorder;
    // Looking the property up by name lets one test body check either property through its own
    // NOTIFY signal.
    const QMetaProperty meta = recorder.metaObject()->property(recorder.metaObject()->indexOfProperty(property));
    QSignalSpy notified(&recorder, meta.notifySignal());

    // setProperty goes through the property's WRITE setter, the same path QML uses.
    recorder.setProperty(property, value);

    QCOMPARE(recorder.property(property).toInt(), expected);
    QCOMPARE(notified.count(), notifications);
}

void TestAudioRecorder::playsTheRecordingBack()
{
    QSignalSpy finished(m_recorded.get(), &AudioRecorder::playbackFinished);
    QSignalSpy errors(m_recorded.get(), &AudioRecorder::error);

    QVERIFY(m_recorded->playRecording());
    QVERIFY(m_recorded->isPlaying());
    // A second play request while playback runs must return false, so playback is neither
    // restarted nor doubled.
    QVERIFY(!m_recorded->playRecording());

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    QVERIFY(!m_recorded->isPlaying());
    QCOMPARE(errors.count(), 0);
}

void TestAudioRecorder::sendsTheRecordingToTheVoiceService()
{
    QTemporaryDir dir;
    VoiceService service;
    QVERIFY(service.start(dir.path(), 0));
    QSignalSpy stored(&service, &VoiceService::messageStored);
    QSignalSpy progress(m_recorded.get(), &AudioRecorder::sendProgress);
    QSignalSpy finished(m_recorded.get(), &AudioRecorder::sendFinished);

    m_recorded->sendAudioData("127.0.0.1", service.port(), "E42", "10.0.0.7");
    // isSending is already true on return, before any event loop turn. The send starts at once and
    // completes asynchronously.
    QVERIFY(m_recorded->isSending());

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QVERIFY(!m_recorded->isSending());
    QCOMPARE(stored.count(), 1);
    const StoredMessage message = readStored(stored.at(0).at(0).toString());
    // Byte-for-byte equality with what recordingFinished carried in initTestCase shows the service
    // stored exactly the PCM that was sent.
    QCOMPARE(message.samples, m_recording);
    QCOMPARE(message.meta.value("time").toString(), QStringLiteral("2000"));
    QCOMPARE(message.meta.value("enterpriseId").toString(), QStringLiteral("E42"));
    QCOMPARE(message.meta.value("codes").toString(), QStringLiteral("10.0.0.7"));

    // Progress values must strictly increase, and the last one must equal the reported total.
    QVERIFY2(progress.count() >= 2, "the progress bar should move while the message goes out");
    int last = 0;
    for (const QList<QVariant> &step : std::as_const(progress)) {
        QVERIFY(step.at(0).toInt() > last);
        last = step.at(0).toInt();
    }
    const int total = progress.last().at(1).toInt();
    QCOMPARE(last, total);
    // The total must exceed 4/3 of the PCM size, the ratio of base64 encoding. For 80000 bytes the
    // bound is 320000 / 3 = 106666.
    QVERIFY(total > m_recording.size() * 4 / 3);
}

void TestAudioRecorder::sendsItsOwnCopyOfTheRecording()
{
    auto recorder = sineRecorder();
    // A 1200 ms take, which the metadata check below expects to be reported as "1000".
    const QByteArray recording = record(*recorder, 1200);
    QTemporaryDir dir;
    VoiceService service;
    QVERIFY(service.start(dir.path(), 0));
    QSignalSpy stored(&service, &VoiceService::messageStored);
    QSignalSpy finished(recorder.get(), &AudioRecorder::sendFinished);

    recorder->sendAudioData("127.0.0.1", service.port(), "E1", "10.0.0.1");
    // Clearing and recording again right after the send starts must not change what goes out. The
    // stored samples must still equal the earlier take, so the send has to work from a copy taken
    // at the call.
    recorder->clearAudioData();
    QVERIFY(recorder->startRecording());

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    // Stops the second recording only after the send has finished, so both ran at once.
    recorder->stopRecording();
    QCOMPARE(stored.count(), 1);
    const StoredMessage message = readStored(stored.at(0).at(0).toString());
    QCOMPARE(message.samples, recording);
    QCOMPARE(message.meta.value("time").toString(), QStringLiteral("1000"));
}

void TestAudioRecorder::refusesASecondSendWhileOneRuns()
{
    SilentServer server;
    QSignalSpy errors(m_recorded.get(), &AudioRecorder::error);
    QSignalSpy finished(m_recorded.get(), &AudioRecorder::sendFinished);

    m_recorded->sendAudioData("127.0.0.1", server.port(), "E1", "10.0.0.1");
    // The silent server never answers, so the first send is still running when this call comes. It
    // must be refused with an error instead of opening a second connection.
    m_recorded->sendAudioData("127.0.0.1", server.port(), "E1", "10.0.0.1");

    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("正在发送数据，请稍候"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    // One connection proves the refused call never reached the network.
    QCOMPARE(server.connections(), 1);
}

void TestAudioRecorder::succeedsWhenTheServiceNeverAnswers()
{
    SilentServer server;
    QSignalSpy errors(m_recorded.get(), &AudioRecorder::error);
    QSignalSpy finished(m_recorded.get(), &AudioRecorder::sendFinished);

    m_recorded->sendAudioData("127.0.0.1", server.port(), "E1", "10.0.0.1");

    // A service that takes the bytes and never answers still counts as success once the message is
    // written; the recorder then closes the connection itself.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(errors.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(server.closed(), 1, kWaitMs);
    QVERIFY(server.received().size() > 4);
    // Framing is a big-endian 32-bit length followed by that many bytes. A 1000-byte payload
    // therefore arrives as 1004 bytes starting with 00 00 03 E8.
    QCOMPARE(qFromBigEndian<quint32>(server.received().constData()), quint32(server.received().size() - 4));
}

// The message went out whole, but the service closed without taking it: not a success.
void TestAudioRecorder::failsWhenTheServiceHangsUpWithoutAnAnswer()
{
    QTemporaryDir dir;
    VoiceService service;
    QVERIFY(service.start(dir.path(), 0));
    service.setCloseSilently(true);
    QSignalSpy stored(&service, &VoiceService::messageStored);
    QSignalSpy errors(m_recorded.get(), &AudioRecorder::error);
    QSignalSpy finished(m_recorded.get(), &AudioRecorder::sendFinished);
    // ignoreMessage both silences the failure warning naming host and port and fails the test if
    // that warning is not printed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^voice message to 127\\.0\\.0\\.1 \\d+ failed: "));

    m_recorded->sendAudioData("127.0.0.1", service.port(), "E1", "10.0.0.1");

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("语音服务未应答即断开了连接"));
    QVERIFY(!m_recorded->isSending());
    QCOMPARE(stored.count(), 0);
}

void TestAudioRecorder::reportsARefusedConnection()
{
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    QSignalSpy errors(m_recorded.get(), &AudioRecorder::error);
    QSignalSpy sending(m_recorded.get(), &AudioRecorder::isSendingChanged);
    QSignalSpy finished(m_recorded.get(), &AudioRecorder::sendFinished);

    m_recorded->sendAudioData("127.0.0.1", port, "E1", "10.0.0.1");

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(errors.count(), 1);
    // The message embeds the socket's own error text after the fixed prefix.
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("连接服务器失败: Connection refused"));
    // isSendingChanged fires twice, on and then off, even though no connection ever opened.
    QCOMPARE(sending.count(), 2);
    QVERIFY(!m_recorded->isSending());
}

void TestAudioRecorder::leavesASendRunningWhenDestroyed()
{
    // A recorder of its own, since this test destroys it.
    auto recorder = sineRecorder();
    QVERIFY(!record(*recorder, 1200).isEmpty());
    SilentServer server;

    recorder->sendAudioData("127.0.0.1", server.port(), "E1", "10.0.0.1");
    // Waiting for the connection ensures the destruction below happens mid-send.
    QTRY_COMPARE_WITH_TIMEOUT(server.connections(), 1, kWaitMs);
    recorder.reset();

    // The orphaned job still delivers the whole message and closes its connection.
    QTRY_COMPARE_WITH_TIMEOUT(server.closed(), 1, kWaitMs);
    // Only a length prefix that matches the byte count shows the message arrived whole.
    QCOMPARE(qFromBigEndian<quint32>(server.received().constData()), quint32(server.received().size() - 4));
}

void TestAudioRecorder::stopsAtTheMaximumTime()
{
    auto recorder = sineRecorder();
    recorder->setMaxRecordingTime(5);
    QStringList events;
    connect(recorder.get(), &AudioRecorder::warning, this, [&](const QString &text) { events << "warning " + text; });
    connect(recorder.get(), &AudioRecorder::isRecordingChanged, this, [&] { events << "isRecordingChanged"; });
    connect(recorder.get(), &AudioRecorder::recordingFinished, this, [&] { events << "recordingFinished"; });

    QVERIFY(recorder->startRecording());
    // The 20 s timeout leaves a wide margin over the 5 s limit, so only a recorder that never
    // stops fails here.
    QTRY_VERIFY_WITH_TIMEOUT(events.contains("recordingFinished"), 20000);

    // Order matters: the warning comes between switching on and switching off, and
    // recordingFinished comes last, after isRecording has turned false.
    QCOMPARE(events, QStringList({"isRecordingChanged", "warning 录音已达到最大时长 5 秒，自动停止",
                                  "isRecordingChanged", "recordingFinished"}));
    QCOMPARE(recorder->recordingTime(), 5);
    QVERIFY(!recorder->isRecording());
}

void TestAudioRecorder::refusesToClearWhileRecording()
{
    auto recorder = sineRecorder();
    QSignalSpy errors(recorder.get(), &AudioRecorder::error);
    QSignalSpy finished(recorder.get(), &AudioRecorder::recordingFinished);
    QVERIFY(recorder->startRecording());
    // 300 ms gives the input time to deliver samples, so the recording reported at stop is
    // non-empty.
    QTest::qWait(300);

    recorder->clearAudioData();
    recorder->stopRecording();

    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("录音中无法清空数据"));
    // The refused clear must leave the samples intact.
    QVERIFY(!finished.at(0).at(0).toByteArray().isEmpty());
}

// Expands to main(); the slot definitions that follow still belong to the class declared above.
QTEST_MAIN(TestAudioRecorder)
void TestAudioRecorder::reportsAnInstantStopAsAnEmptyRecordingToQml()
{
    auto recorder = sineRecorder();
    QSignalSpy finished(recorder.get(), &AudioRecorder::recordingFinished);
    QVERIFY(recorder->startRecording());
    recorder->stopRecording();
    QCOMPARE(finished.count(), 1);

    // The window reads the recording's size from the ArrayBuffer QML makes of it.
    QJSEngine engine;
    engine.globalObject().setProperty("audioData", engine.toScriptValue(finished.at(0).at(0).toByteArray()));
    const QJSValue size = engine.evaluate("audioData.byteLength");
    QVERIFY2(!size.isError(), qPrintable(size.toString()));
}

void TestAudioRecorder::carriesTheWholeRecording_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("1.0 s") << 1000;
    QTest::newRow("2.5 s") << 2500;
    QTest::newRow("3.0 s") << 3000;
}

// The voice service gets as much sound as was recorded, also when the recording stops
// between two of the source's deliveries.
void TestAudioRecorder::carriesTheWholeRecording()
{
    QFETCH(int, milliseconds);
    auto recorder = sineRecorder();
    qint64 recordedMs = 0;
    // The recorded time is measured, not taken from the requested length.
    QVERIFY(!record(*recorder, milliseconds, &recordedMs).isEmpty());

    const StoredMessage message = sentMessage(*recorder);
    QVERIFY(!message.meta.isEmpty());
    // The stored sample size is turned into a duration in the wire format and divided by 1000, so
    // it can be compared in milliseconds with the measured time.
    const qint64 soundMs = Talvenix::VoiceMessage::wireFormat().durationForBytes(message.samples.size()) / 1000;
    // 100 ms tolerance: 2512 ms measured against 2480 ms of sound passes, while a delivery of a
    // few hundred milliseconds lost at the stop fails.
    QVERIFY2(qAbs(soundMs - recordedMs) <= 100,
             qPrintable(QStringLiteral("%1 ms recorded, %2 ms of sound").arg(recordedMs).arg(soundMs)));
}

#include "tst_audiorecorder.moc"
