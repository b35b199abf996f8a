/*
 * Tests the voice-message helpers as pure functions. They strip a WAV header, build the two-layer
 * JSON request, encode a four-byte length prefix and judge which audio formats may be sent. Each
 * data function feeds the test of the same name.
 */
#include "sound/VoiceMessage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using Talvenix::VoiceMessage;

class TestVoiceMessage : public QObject
{
    Q_OBJECT

private slots:
    void soundPayload_data();
    void soundPayload();
    void contentIsTheServiceWireFormat();
    void contentCarriesTextAsItStands();
    void lengthPrefix_data();
    void lengthPrefix();
    void onlyTheWireFormatIsSendable_data();
    void onlyTheWireFormatIsSendable();
};

void TestVoiceMessage::soundPayload_data()
{
    QTest::addColumn<QByteArray>("audio");
    QTest::addColumn<QByteArray>("expected");

    // A 44-byte block opening with RIFF stands for a WAV header. The rows show it is removed only
    // when bytes follow it and RIFF begins the data.
    const QByteArray header = "RIFF" + QByteArray(40, 'h');
    QTest::newRow("raw samples go whole") << QByteArray("\x01\x02\x03\x04", 4) << QByteArray("\x01\x02\x03\x04", 4);
    // Exactly 44 bytes stays whole, so stripping needs something after the header.
    QTest::newRow("a bare 44-byte header goes whole") << header << header;
    QTest::newRow("a short RIFF text goes whole") << QByteArray("RIFF1234") << QByteArray("RIFF1234");
    QTest::newRow("a WAV file loses its header") << header + QByteArray("\x10\x20") << QByteArray("\x10\x20");
    // RIFF at offset 50 does not count as a header.
    QTest::newRow("RIFF only counts at the start") << QByteArray(50, 'x') + "RIFF" << QByteArray(50, 'x') + "RIFF";
}

void TestVoiceMessage::soundPayload()
{
    QFETCH(QByteArray, audio);
    QFETCH(QByteArray, expected);
    QCOMPARE(VoiceMessage::soundPayload(audio), expected);
}

void TestVoiceMessage::contentIsTheServiceWireFormat()
{
    const QByteArray samples("\x00\x01\xff\x7f", 4);
    const QByteArray content = VoiceMessage::content(QStringLiteral("E42"), QStringLiteral("10.0.0.7"), samples, 2);
    // The body is JSON serialised into a string, so its quotes appear escaped, and keys come out
    // in alphabetical order. sound is the Base64 of the samples, and time is the given 2 times
    // 1000.
    const QByteArray expected = R"({"body":"{\"codes\":\"10.0.0.7\",\"enterpriseId\":\"E42\",\"sound\":\"AAH/fw==\",\"time\":\"2000\"}","function":"/qel/sendVoice"})";
    QCOMPARE(content, expected);
}

void TestVoiceMessage::contentCarriesTextAsItStands()
{
    // Quotes and a backslash must be escaped so that parsing both layers gives the text back
    // unchanged.
    const QString enterprise = QStringLiteral("企业\"7\"\\");
    const QByteArray content = VoiceMessage::content(enterprise, QString(), QByteArray(3000, '\x11'), 300);
    const QJsonObject outer = QJsonDocument::fromJson(content).object();
    const QJsonObject inner = QJsonDocument::fromJson(outer.value("body").toString().toUtf8()).object();
    QCOMPARE(inner.value("enterpriseId").toString(), enterprise);
    QCOMPARE(inner.value("codes").toString(), QString());
    // The same factor of 1000: 300 becomes "300000".
    QCOMPARE(inner.value("time").toString(), QStringLiteral("300000"));
    QCOMPARE(QByteArray::fromBase64(inner.value("sound").toString().toLatin1()), QByteArray(3000, '\x11'));
    QVERIFY2(!content.contains('\n'), "the message is compact, without line breaks");
}

void TestVoiceMessage::lengthPrefix_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("expected");

    // The prefix is big-endian and fits only sizes 0 to 0xFFFFFFFF. Larger or negative sizes give
    // no value, marked by an empty expected array.
    QTest::newRow("empty") << qint64(0) << QByteArray(4, '\0');
    QTest::newRow("most significant byte first") << qint64(0x01020304) << QByteArray("\x01\x02\x03\x04");
    QTest::newRow("largest that fits") << qint64(0xFFFFFFFF) << QByteArray("\xff\xff\xff\xff");
    QTest::newRow("4 GiB does not fit") << qint64(0x100000000) << QByteArray();
    QTest::newRow("negative") << qint64(-1) << QByteArray();
}

void TestVoiceMessage::lengthPrefix()
{
    QFETCH(qint64, size);
    QFETCH(QByteArray, expected);
    const auto prefix = VoiceMessage::lengthPrefix(size);
    // An empty expected array marks the rows where no prefix may be returned.
    QCOMPARE(prefix.has_value(), !expected.isEmpty());
    if (prefix)
        QCOMPARE(*prefix, expected);
}

void TestVoiceMessage::onlyTheWireFormatIsSendable_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<bool>("sendable");

    // Only 8 kHz mono 16-bit integer passes. Each other row changes one of those three fields.
    QTest::newRow("8 kHz mono 16-bit") << 8000 << 1 << int(QAudioFormat::Int16) << true;
    QTest::newRow("48 kHz") << 48000 << 1 << int(QAudioFormat::Int16) << false;
    QTest::newRow("stereo") << 8000 << 2 << int(QAudioFormat::Int16) << false;
    QTest::newRow("float samples") << 8000 << 1 << int(QAudioFormat::Float) << false;
}

void TestVoiceMessage::onlyTheWireFormatIsSendable()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, sampleFormat);
    QFETCH(bool, sendable);
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    // The sample format travels through the table as int and is cast back here.
    format.setSampleFormat(QAudioFormat::SampleFormat(sampleFormat));
    QCOMPARE(VoiceMessage::isSendable(format), sendable);
}

QTEST_GUILESS_MAIN(TestVoiceMessage)
#include "tst_voicemessage.moc"
