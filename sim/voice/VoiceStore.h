#pragma once

#include <QString>

class VoiceRequest;

// Keeps each received message as a playable WAV file with a JSON file of its metadata
// beside it, both named after the moment it arrived.
class VoiceStore
{
public:
    explicit VoiceStore(QString folder);

    bool prepare() const;
    // The WAV file's path, or an empty text with the reason in *problem.
    QString save(const VoiceRequest &request, const QString &peer, QString *problem);

private:
    QString m_folder;
    int m_sequence = 0;
};
