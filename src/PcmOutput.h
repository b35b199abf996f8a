#pragma once

#include <QAudioSink>
#include <QByteArray>
#include <QObject>

namespace Talvenix {

// A player's sound: 16-bit PCM blocks pushed to the default output device. The device
// is opened with the format of the first block and kept until close().
class PcmOutput
{
public:
    explicit PcmOutput(QObject *owner);
    ~PcmOutput();

    void write(const QByteArray &block, int sampleRate, int channels);
    void close();
    bool isOpen() const { return m_sink != nullptr; }

private:
    void open(int sampleRate, int channels);

    QObject *const m_owner;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_device = nullptr;
};

} // namespace Talvenix
