#pragma once

#include <QAudioSink>
#include <QByteArray>

#include <memory>

namespace Talvenix {

// A player's sound: 16-bit PCM blocks pushed to the default output device. The device
// is opened with the format of the first block and kept until close().
//
// The sink has no parent on purpose: Qt's PulseAudio sink runs a nested event loop
// while it is destroyed, so it must go while its player is still whole, never as a
// child in the player's QObject destructor, where queued pictures would reach a
// half-destroyed player. Blocks that reach the output from that loop are dropped: they
// would open a new sink while the old one closes.
class PcmOutput
{
public:
    PcmOutput() = default;
    ~PcmOutput();

    void write(const QByteArray &block, int sampleRate, int channels);
    void close();

private:
    void open(int sampleRate, int channels);

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_device = nullptr;
    bool m_closing = false;
};

} // namespace Talvenix
