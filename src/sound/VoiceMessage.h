#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <optional>

namespace Talvenix {

// One voice message as the voice service reads it: a 4-byte big-endian length, then
// compact UTF-8 JSON {"body": <inner JSON as text>, "function": "/qel/sendVoice"} whose
// inner object carries "codes", "enterpriseId", "sound" (Base64 samples) and "time".
class VoiceMessage
{
public:
    // The samples travel without a header of their own, so the service can only take
    // them in this one format.
    static QAudioFormat wireFormat();
    static bool isSendable(const QAudioFormat &format);

    // A recording that begins with a WAV header loses it; anything that is only a
    // header (44 bytes or fewer) goes whole.
    static QByteArray soundPayload(const QByteArray &audioData);

    static QByteArray content(const QString &enterpriseId, const QString &soundIps,
                              const QByteArray &audioData, int recordingTime);

    // Empty when the size cannot be told in 32 bits: such a message is never sent.
    static std::optional<QByteArray> lengthPrefix(qint64 size);
};

} // namespace Talvenix
