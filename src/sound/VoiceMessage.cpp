/*
 * Builds the voice service's message. wireFormat fixes the sample format, and content wraps Base64
 * samples in inner JSON carried as text inside an outer JSON object. lengthPrefix gives the 4-byte
 * big-endian size sent ahead of it.
 */
#include "sound/VoiceMessage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace Talvenix {

namespace {
constexpr int kWavHeaderSize = 44;
// The largest size an unsigned 32-bit prefix can hold.
constexpr quint64 kMaxContentSize = 0xFFFFFFFFull;
}

QAudioFormat VoiceMessage::wireFormat()
{
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

bool VoiceMessage::isSendable(const QAudioFormat &format)
{
    return format == wireFormat();
}

QByteArray VoiceMessage::soundPayload(const QByteArray &audioData)
{
    // A 1044-byte recording starting with "RIFF" keeps its last 1000 bytes; this takes the header
    // to be the plain 44-byte WAV header.
    if (audioData.size() > kWavHeaderSize && audioData.startsWith("RIFF"))
        return audioData.mid(kWavHeaderSize);
    return audioData;
}

QByteArray VoiceMessage::content(const QString &enterpriseId, const QString &soundIps,
                                 const QByteArray &audioData, int recordingTime)
{
    const QJsonObject inner{
        {QStringLiteral("codes"), soundIps},
        {QStringLiteral("enterpriseId"), enterpriseId},
        {QStringLiteral("time"), QString::number(qint64(recordingTime) * 1000)},
        {QStringLiteral("sound"), QString::fromLatin1(soundPayload(audioData).toBase64())},
    };
    const QByteArray body = QJsonDocument(inner).toJson(QJsonDocument::Compact);
    const QJsonObject outer{
        {QStringLiteral("function"), QStringLiteral("/qel/sendVoice")},
        {QStringLiteral("body"), QString::fromUtf8(body)},
    };
    return QJsonDocument(outer).toJson(QJsonDocument::Compact);
}

std::optional<QByteArray> VoiceMessage::lengthPrefix(qint64 size)
{
    if (size < 0 || quint64(size) > kMaxContentSize)
        return std::nullopt;
    QByteArray prefix(4, Qt::Uninitialized);
    // Most significant byte first: 300 gives the bytes 00 00 01 2C.
    qToBigEndian(quint32(size), prefix.data());
    return prefix;
}

} // namespace Talvenix
