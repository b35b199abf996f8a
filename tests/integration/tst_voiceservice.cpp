/*
 * Tests a voice-message service that listens on loopback TCP. Before each test, init starts a
 * fresh service in a temporary directory on port 0. A test sends length-prefixed JSON over a raw
 * socket and reads back the service's framed JSON answer. A good message must yield code 200, a
 * messageStored signal and a wav file plus a json metadata file. A malformed one must yield code
 * 400 with a reason, messageRejected and no files, and the service must still take a good message
 * afterwards. Other tests cover clients that leave or go quiet mid-message, a port already in use,
 * and stopping with a client connected or from the service's own notification.
 */
#include "sound/VoiceMessage.h"
#include "VoiceService.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// The voice service stand-in, in-process on loopback, fed by a raw client socket.
namespace {

constexpr int kWaitMs = 10000;

// Prefixes the content with its byte count as a 4-byte big-endian unsigned number; a 5-byte
// content gets the prefix 00 00 00 05.
QByteArray framed(const QByteArray &content)
{
    QByteArray prefix(4, Qt::Uninitialized);
    qToBigEndian(quint32(content.size()), prefix.data());
    return prefix + content;
}

// The inner object is serialised compactly and carried as a JSON string in "body", beside
// "function", so the service has to parse JSON twice to reach the fields.
QByteArray message(const QJsonObject &inner, const QString &function = QStringLiteral("/qel/sendVoice"))
{
    const QJsonObject outer{
        {"function", function},
        {"body", QString::fromUtf8(QJsonDocument(inner).toJson(QJsonDocument::Compact))},
    };
    return QJsonDocument(outer).toJson(QJsonDocument::Compact);
}

// Fields that pass every check the service makes; the tests below break one field at a time from
// this base.
QJsonObject goodInner()
{
    return {{"codes", "10.1.1.9"}, {"enterpriseId", "E7"}, {"time", "1000"}, {"sound", "AAEC/w=="}};
}

// Passing QJsonValue::Undefined removes the key instead of inserting it, so one helper yields both
// missing fields and wrongly typed ones.
QJsonObject innerWith(const QString &key, const QJsonValue &value)
{
    QJsonObject inner = goodInner();
    if (value.isUndefined())
        inner.remove(key);
    else
        inner.insert(key, value);
    return inner;
}

} // namespace

class TestVoiceService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void storesAMessageAsWavAndMetadata();
    void rejectsBadMessages_data();
    void rejectsBadMessages();
    void dropsAClientThatLeavesHalfWay();
    void answersAClientThatGoesQuiet();
    void refusesAPortInUse();
    void stopsWithAClientMidMessage();
    void stopsFromItsOwnNotification();

private:
    // Sends raw bytes on a fresh connection; returns the service's answer, empty if none.
    QJsonObject exchange(const QByteArray &bytes, bool closeAfterWrite = false);
    QStringList storedFiles() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<VoiceService> m_service;
};

void TestVoiceService::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_service = std::make_unique<VoiceService>();
    // Port 0 lets the service take any free port; the tests read the chosen one back through
    // port().
    QVERIFY2(m_service->start(m_dir->filePath("voice"), 0), qPrintable(m_service->errorString()));
}

void TestVoiceService::cleanup()
{
    m_service.reset();
    m_dir.reset();
}

QJsonObject TestVoiceService::exchange(const QByteArray &bytes, bool closeAfterWrite)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_service->port());
    // A failed connect, a socket still open after kWaitMs, or a reply whose prefix does not match
    // its length all give an empty object, whose "code" reads as 0 and so fails any comparison
    // with 200 or 400.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, kWaitMs))
        return {};
    socket.write(bytes);
    // The client leaves right after writing and reads no answer, as a client that disappears
    // mid-message would.
    if (closeAfterWrite) {
        socket.disconnectFromHost();
        return {};
    }
    // The reply is read only once the service has closed the connection, so a service that answers
    // but stays connected makes this wait out kWaitMs.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, kWaitMs))
        return {};
    const QByteArray reply = socket.readAll();
    if (reply.size() < 4 || qFromBigEndian<quint32>(reply.constData()) != quint32(reply.size() - 4))
        return {};
    return QJsonDocument::fromJson(reply.mid(4)).object();
}

QStringList TestVoiceService::storedFiles() const
{
    return QDir(m_dir->filePath("voice")).entryList(QDir::Files, QDir::Name);
}

void TestVoiceService::storesAMessageAsWavAndMetadata()
{
    QSignalSpy stored(m_service.get(), &VoiceService::messageStored);
    QByteArray samples;
    // 4000 samples of two bytes, low byte first: little-endian 16-bit values counting up from 0,
    // 8000 bytes in all.
    for (int i = 0; i < 4000; ++i)
        samples.append(char(i), 1).append(char(i >> 8), 1);
    const QByteArray content = Talvenix::VoiceMessage::content("E42", "10.0.0.7", samples, 2);

    const QJsonObject answer = exchange(framed(content));

    QCOMPARE(answer.value("code").toInt(), 200);
    QCOMPARE(stored.count(), 1);
    const QString wavPath = stored.at(0).at(0).toString();
    // Two files: the wav and its json metadata, which shares the wav's base name.
    QCOMPARE(storedFiles().size(), 2);
    QFile wav(wavPath);
    QVERIFY(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    // These checks follow the standard 44-byte WAV header: 1 channel at offset 22, 8000 Hz at 24,
    // 16 bits per sample at 34, and at 40 a data size equal to the sample bytes. From byte 44 on,
    // the file must hold exactly the samples.
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 24), 8000u);
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 22), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 34), quint16(16));
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 40), quint32(samples.size()));
    QCOMPARE(bytes.mid(44), samples);

    QFile metaFile(wavPath.chopped(4) + ".json");
    QVERIFY(metaFile.open(QIODevice::ReadOnly));
    const QJsonObject meta = QJsonDocument::fromJson(metaFile.readAll()).object();
    QCOMPARE(meta.value("codes").toString(), QStringLiteral("10.0.0.7"));
    QCOMPARE(meta.value("enterpriseId").toString(), QStringLiteral("E42"));
    QCOMPARE(meta.value("time").toString(), QStringLiteral("2000"));
    QCOMPARE(meta.value("wav").toString(), QFileInfo(wavPath).fileName());
}

void TestVoiceService::rejectsBadMessages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // Both a length of 0 and one of 0xFFFFFFFF are refused from the prefix alone, and the reason
    // text shows the length as decoded.
    QTest::newRow("zero length") << QByteArray(4, '\0') << "bad length 0";
    QTest::newRow("length past the limit") << QByteArray("\xff\xff\xff\xff") << "bad length 4294967295";
    QTest::newRow("malformed JSON") << framed(R"({"function":"/qel/sendVoice","body":)") << "message is not valid JSON";
    QTest::newRow("not an object") << framed("[1,2]") << "message is not a JSON object";
    QTest::newRow("wrong function") << framed(message(goodInner(), "/qel/other")) << "unknown function \"/qel/other\"";
    QTest::newRow("body not JSON") << framed(R"({"body":"nope","function":"/qel/sendVoice"})") << "body is not valid JSON";
    QTest::newRow("body missing") << framed(R"({"function":"/qel/sendVoice"})") << "field \"body\" is missing";
    QTest::newRow("codes missing") << framed(message(innerWith("codes", QJsonValue::Undefined))) << "field \"codes\" is missing";
    QTest::newRow("enterprise not text") << framed(message(innerWith("enterpriseId", 7))) << "field \"enterpriseId\" is missing or not a string";
    QTest::newRow("time not a number") << framed(message(innerWith("time", "2s"))) << "field \"time\" is not a count";
    QTest::newRow("sound missing") << framed(message(innerWith("sound", QJsonValue::Undefined))) << "field \"sound\" is missing";
    QTest::newRow("bad Base64") << framed(message(innerWith("sound", "AA*B"))) << "field \"sound\" is not valid Base64";
    QTest::newRow("half a sample") << framed(message(innerWith("sound", "AAEC"))) << "does not hold whole 16-bit samples";
    QTest::newRow("no sound at all") << framed(message(innerWith("sound", ""))) << "does not hold whole 16-bit samples";
}

void TestVoiceService::rejectsBadMessages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QSignalSpy rejected(m_service.get(), &VoiceService::messageRejected);

    const QJsonObject answer = exchange(bytes);

    QCOMPARE(answer.value("code").toInt(), 400);
    QVERIFY2(answer.value("info").toString().contains(reason), qPrintable(answer.value("info").toString()));
    QCOMPARE(rejected.count(), 1);
    QVERIFY(storedFiles().isEmpty());
    // After each rejection, a good message on a new connection must still be stored, so one bad
    // client does not stop the service.
    QCOMPARE(exchange(framed(message(goodInner()))).value("code").toInt(), 200);
}

void TestVoiceService::dropsAClientThatLeavesHalfWay()
{
    QSignalSpy rejected(m_service.get(), &VoiceService::messageRejected);
    const QByteArray whole = framed(message(goodInner()));

    // Only half the framed bytes are sent before disconnecting: the service reports the departure
    // through messageRejected, with no answer to send, and stores nothing.
    exchange(whole.left(whole.size() / 2), true);

    QTRY_COMPARE_WITH_TIMEOUT(rejected.count(), 1, kWaitMs);
    QVERIFY(rejected.at(0).at(0).toString().startsWith("client left after"));
    QVERIFY(storedFiles().isEmpty());
    QCOMPARE(exchange(whole).value("code").toInt(), 200);
}

void TestVoiceService::answersAClientThatGoesQuiet()
{
    // start is called again after the read timeout is set to 200 ms. Sending only the first 10
    // bytes leaves the message unfinished, and the service must answer 400 "timed out" and close,
    // which exchange waits for.
    m_service->setReadTimeout(200);
    QVERIFY(m_service->start(m_dir->filePath("voice"), 0));
    const QByteArray whole = framed(message(goodInner()));

    const QJsonObject answer = exchange(whole.left(10));

    QCOMPARE(answer.value("code").toInt(), 400);
    QVERIFY(answer.value("info").toString().startsWith("timed out"));
    QVERIFY(storedFiles().isEmpty());
}

void TestVoiceService::refusesAPortInUse()
{
    VoiceService second;
    // Starting a second service on the port the first one holds must fail, set an error string and
    // leave it not running.
    QVERIFY(!second.start(m_dir->filePath("other"), m_service->port()));
    QVERIFY(!second.errorString().isEmpty());
    QVERIFY(!second.isRunning());
}

void TestVoiceService::stopsWithAClientMidMessage()
{
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, m_service->port());
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::ConnectedState, kWaitMs);
    client.write(framed(message(goodInner())).left(20));
    // Waits until the service holds at least one child object, so that stop() runs with a client
    // mid-message rather than before the connection is taken.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->findChildren<QObject *>().size() > 0, true, kWaitMs);

    m_service->stop();

    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, kWaitMs);
    QVERIFY(!m_service->isRunning());
    QVERIFY(storedFiles().isEmpty());
    // After stop, the same service must start again and store messages as usual.
    QVERIFY(m_service->start(m_dir->filePath("voice"), 0));
    QCOMPARE(exchange(framed(message(goodInner()))).value("code").toInt(), 200);
}

void TestVoiceService::stopsFromItsOwnNotification()
{
    // With stop connected directly to messageStored, the service stops from inside its own
    // emission. The files written before the signal must remain, and the exchange must still
    // return.
    connect(m_service.get(), &VoiceService::messageStored, m_service.get(), &VoiceService::stop);

    exchange(framed(message(goodInner())));

    QVERIFY(!m_service->isRunning());
    QCOMPARE(storedFiles().size(), 2);
}

QTEST_GUILESS_MAIN(TestVoiceService)
#include "tst_voiceservice.moc"
