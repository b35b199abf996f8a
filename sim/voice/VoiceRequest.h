#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One "/qel/sendVoice" message as the client frames it, checked field by field.
class VoiceRequest
{
public:
    QString codes;
    QString enterpriseId;
    qint64 timeMs = 0;
    QByteArray sound;

    // Empty with the reason in *problem when the content is not a well-formed message.
    static std::optional<VoiceRequest> parse(const QByteArray &content, QString *problem);
};
