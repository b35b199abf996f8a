/*
 * Plays PCM on the default output. The first write opens a sink with that block's rate and channel
 * count, and later writes keep that format whatever they pass. close stops and destroys the sink,
 * with m_closing turning away writes meanwhile.
 */
#include "sound/PcmOutput.h"

#include "log/LogCategories.h"
#include "thread/HandOver.h"

#include <QMediaDevices>

namespace Talvenix {

PcmOutput::~PcmOutput()
{
    close();
}

void PcmOutput::open(int sampleRate, int channels)
{
    const HandOver::AudioDeviceScope devices;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    m_sink->setVolume(1.0);
    m_device = m_sink->start();
    if (!m_device)
        qCWarning(lcAudio) << "no sound output:" << m_sink->error();
}

void PcmOutput::write(const QByteArray &block, int sampleRate, int channels)
{
    if (block.isEmpty() || m_closing)
        return;
    if (!m_sink)
        open(sampleRate, channels);
    // A sink that failed to start or has stopped stays until close, so every later block is
    // dropped.
    if (!m_device || m_sink->state() == QAudio::StoppedState)
        return;
    // Live sound may lose a block, never lag: write only what the device takes now;
    // anything beyond would only queue up stale sound.
    const qsizetype room = qMin<qsizetype>(block.size(), m_sink->bytesFree());
    if (room > 0)
        m_device->write(block.constData(), room);
}

void PcmOutput::close()
{
    if (!m_sink || m_closing)
        return;
    // Set before stop so that writes arriving while the sink shuts down return early instead of
    // reopening.
    m_closing = true;
    m_device = nullptr;
    m_sink->stop();
    m_sink.reset();
    m_closing = false;
}

} // namespace Talvenix
