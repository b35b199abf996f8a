/*
 * Writes each accepted request as a 16-bit mono 8 kHz PCM WAV file plus a JSON metadata file with
 * the same stem in the store's folder. save builds the stem from the local time and a running
 * counter, wraps the raw samples in a WAV header and writes the WAV file before the JSON file.
 */
#include "VoiceStore.h"

#include "VoiceRequest.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtEndian>

namespace {

// The client sends raw samples in this one format.
constexpr quint32 kSampleRate = 8000;
constexpr quint16 kChannels = 1;
constexpr quint16 kBitsPerSample = 16;

template <typename T>
void appendLittleEndian(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

QByteArray wavFile(const QByteArray &samples)
{
    // For one 16-bit channel blockAlign is 2 bytes, so the byte rate below is 8000 x 2 = 16000 per
    // second.
    const quint16 blockAlign = kChannels * kBitsPerSample / 8;
    QByteArray out;
    // The RIFF/WAVE header is 44 bytes; the RIFF size counts everything after its first 8 bytes,
    // so 1000 sample bytes give 1036. The fmt chunk is 16 bytes long and format 1 means plain PCM.
    out.reserve(44 + samples.size());
    out.append("RIFF");
    appendLittleEndian<quint32>(out, quint32(36 + samples.size()));
    out.append("WAVEfmt ");
    appendLittleEndian<quint32>(out, 16);
    appendLittleEndian<quint16>(out, 1);
    appendLittleEndian<quint16>(out, kChannels);
    appendLittleEndian<quint32>(out, kSampleRate);
    appendLittleEndian<quint32>(out, kSampleRate * blockAlign);
    appendLittleEndian<quint16>(out, blockAlign);
    appendLittleEndian<quint16>(out, kBitsPerSample);
    out.append("data");
    appendLittleEndian<quint32>(out, quint32(samples.size()));
    out.append(samples);
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *problem)
{
    // QSaveFile writes to a temporary file and only commit() puts it in place, so a failed write
    // leaves no partial file under the final name.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *problem = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

} // namespace

VoiceStore::VoiceStore(QString folder) : m_folder(std::move(folder)) {}

bool VoiceStore::prepare() const
{
    return QDir().mkpath(m_folder);
}

QString VoiceStore::save(const VoiceRequest &request, const QString &peer, QString *problem)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString stem = QStringLiteral("voice_%1_%2")
                             .arg(now.toString(QStringLiteral("yyyyMMdd_HHmmss_zzz")))
                             .arg(++m_sequence, 4, 10, QLatin1Char('0'));
    const QString wavPath = QDir(m_folder).filePath(stem + QStringLiteral(".wav"));
    const QJsonObject meta{
        {QStringLiteral("codes"), request.codes},
        {QStringLiteral("enterpriseId"), request.enterpriseId},
        {QStringLiteral("time"), QString::number(request.timeMs)},
        {QStringLiteral("soundBytes"), request.sound.size()},
        {QStringLiteral("sampleRate"), int(kSampleRate)},
        {QStringLiteral("channels"), int(kChannels)},
        {QStringLiteral("bitsPerSample"), int(kBitsPerSample)},
        {QStringLiteral("receivedAt"), now.toString(Qt::ISODateWithMs)},
        {QStringLiteral("peer"), peer},
        {QStringLiteral("wav"), stem + QStringLiteral(".wav")},
    };
    if (!writeFile(wavPath, wavFile(request.sound), problem)
        || !writeFile(QDir(m_folder).filePath(stem + QStringLiteral(".json")),
                      QJsonDocument(meta).toJson(), problem))
        return QString();
    return wavPath;
}
