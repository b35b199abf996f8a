#include "sound/AudioRecorder.h"

#include "log/LogCategories.h"
#include "sound/VoiceMessage.h"
#include "thread/HandOver.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>
#include <QThreadPool>
#include <QTimer>

#include <exception>

namespace Talvenix {

namespace {

constexpr int kTickMs = 1000;
constexpr int kMinRecordingTime = 1;
constexpr int kMaxRecordingTime = 300;
// Local playback pushes the samples itself: Qt 6.4's PulseAudio output is less prone
// to failing inside libpulse in push mode than when it pulls from a device.
constexpr int kFeedIntervalMs = 20;
// The capture buffer asked of the sound server. Without one the server picks its own,
// which can be seconds long; what it holds when recording stops is then lost.
constexpr qint64 kCaptureBufferUs = 40000;

QString audioErrorText(QAudio::Error error)
{
    switch (error) {
    case QAudio::NoError: return QStringLiteral("NoError");
    case QAudio::OpenError: return QStringLiteral("OpenError");
    case QAudio::IOError: return QStringLiteral("IOError");
    case QAudio::UnderrunError: return QStringLiteral("UnderrunError");
    case QAudio::FatalError: return QStringLiteral("FatalError");
    }
    return QString::number(int(error));
}

QString formatText(const QAudioFormat &format)
{
    return QStringLiteral("%1 Hz, %2 声道, %3 字节/采样")
        .arg(format.sampleRate())
        .arg(format.channelCount())
        .arg(format.bytesPerSample());
}

} // namespace

AudioRecorder::AudioRecorder(QObject *parent)
    : QObject(parent), m_format(VoiceMessage::wireFormat()), m_recordingTimer(new QTimer(this)),
      m_feedTimer(new QTimer(this)), m_sendLink(std::make_shared<ReportLink<AudioRecorder>>(this))
{
    m_recordingTimer->setInterval(kTickMs);
    connect(m_recordingTimer, &QTimer::timeout, this, &AudioRecorder::onRecordingTimer);
    m_feedTimer->setInterval(kFeedIntervalMs);
    connect(m_feedTimer, &QTimer::timeout, this, &AudioRecorder::feedSink);
    refreshMicrophoneList();
}

AudioRecorder::~AudioRecorder()
{
    m_sendLink->cut();
    releaseSource();
    releaseSink();
    {
        const HandOver::AudioDeviceScope devices;
        m_inputDevices.clear();
    }
    // Gone now, while this object is whole: Qt's PulseAudio devices run a nested event
    // loop as they are destroyed, which must not deliver events to a half-destroyed
    // recorder (as it would if they went as children in QObject's destructor).
    qDeleteAll(findChildren<QAudioSink *>(Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<QAudioSource *>(Qt::FindDirectChildrenOnly));
}

void AudioRecorder::setSelectedMicrophoneIndex(int index)
{
    if (index < 0 || index >= m_inputDevices.size() || index == m_selectedMicrophoneIndex)
        return;
    m_selectedMicrophoneIndex = index;
    emit selectedMicrophoneIndexChanged();
}

void AudioRecorder::setMaxRecordingTime(int seconds)
{
    if (seconds < kMinRecordingTime || seconds > kMaxRecordingTime)
        return;
    m_maxRecordingTime = seconds;
    emit maxRecordingTimeChanged();
}

void AudioRecorder::refreshMicrophoneList()
{
    {
        const HandOver::AudioDeviceScope devices;
        m_inputDevices = QMediaDevices::audioInputs();
        m_microphoneList.clear();
        // Copies of our own: the names go on to QML.
        for (const QAudioDevice &device : std::as_const(m_inputDevices)) {
            const QString description = device.description();
            m_microphoneList.append(QString(description.constData(), description.size()));
        }
    }
    emit microphoneListChanged();
}

bool AudioRecorder::startRecording()
{
    if (m_isRecording) {
        qCWarning(lcAudio) << "Already recording";
        return false;
    }
    if (m_inputDevices.isEmpty()) {
        emit error(QStringLiteral("没有可用的麦克风设备"));
        return false;
    }
    if (m_selectedMicrophoneIndex < 0 || m_selectedMicrophoneIndex >= m_inputDevices.size()) {
        emit error(QStringLiteral("无效的麦克风设备"));
        return false;
    }
    m_audioData.clear();
    setRecordingTime(0);
    try {
        return openSource(m_inputDevices.at(m_selectedMicrophoneIndex));
    } catch (const std::exception &e) {
        qCWarning(lcAudio) << "Exception while starting recording:" << e.what();
        emit error(QStringLiteral("启动录音失败: %1").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
}

bool AudioRecorder::openSource(const QAudioDevice &device)
{
    {
        const HandOver::AudioDeviceScope devices;
        if (!device.isFormatSupported(m_format)) {
            qCWarning(lcAudio) << "Format not supported, trying nearest supported format";
            m_format = device.preferredFormat();
        }
        m_audioSource = new QAudioSource(device, m_format, this);
        m_audioSource->setBufferSize(m_format.bytesForDuration(kCaptureBufferUs));
        m_sourceDevice = m_audioSource->start();
    }
    if (!m_sourceDevice) {
        qCWarning(lcAudio) << "Failed to start audio source" << audioErrorText(m_audioSource->error());
        delete m_audioSource;
        m_audioSource = nullptr;
        return false;
    }
    connect(m_sourceDevice, &QIODevice::readyRead, this, &AudioRecorder::handleAudioData);
    m_recordingClock.start();
    m_isRecording = true;
    emit isRecordingChanged();
    m_recordingTimer->start(kTickMs);
    return true;
}

void AudioRecorder::releaseSource()
{
    if (!m_audioSource)
        return;
    // Stopping may delete the source's device, so it is let go of first.
    if (m_sourceDevice)
        disconnect(m_sourceDevice, nullptr, this, nullptr);
    m_sourceDevice = nullptr;
    m_audioSource->stop();
    m_audioSource->deleteLater();
    m_audioSource = nullptr;
}

void AudioRecorder::handleAudioData()
{
    if (!m_isRecording || !m_sourceDevice)
        return;
    const QByteArray samples = m_sourceDevice->readAll();
    if (!samples.isEmpty())
        m_audioData.append(samples);
}

void AudioRecorder::onRecordingTimer()
{
    if (!m_isRecording)
        return;
    setRecordingTime(m_recordingTime + 1);
    if (m_recordingTime >= m_maxRecordingTime) {
        emit warning(QStringLiteral("录音已达到最大时长 %1 秒，自动停止").arg(m_maxRecordingTime));
        stopRecording();
    }
}

void AudioRecorder::stopRecording()
{
    if (!m_isRecording)
        return;
    // What the source still holds belongs to the recording.
    handleAudioData();
    keepRecordedTime();
    m_isRecording = false;
    emit isRecordingChanged();
    m_recordingTimer->stop();
    releaseSource();
    // A null array reaches QML as a detached ArrayBuffer whose byteLength throws; a
    // recording stopped before the first sample must read as an empty one.
    emit recordingFinished(m_audioData.isNull() ? QByteArray("", 0) : m_audioData);
}

// A source may deliver in blocks of its own size ahead of time (the sound server's sine
// source hands over two seconds at once): what lies beyond the stop was not recorded.
void AudioRecorder::keepRecordedTime()
{
    const qint32 recorded = m_format.bytesForDuration(m_recordingClock.nsecsElapsed() / 1000);
    if (m_audioData.size() > recorded)
        m_audioData.truncate(recorded);
}

bool AudioRecorder::playRecording()
{
    if (m_isPlaying) {
        qCWarning(lcAudio) << "Already playing";
        return false;
    }
    if (m_audioData.isEmpty()) {
        emit error(QStringLiteral("没有可播放的录音数据"));
        return false;
    }
    try {
        return openSink();
    } catch (const std::exception &e) {
        qCWarning(lcAudio) << "Exception while starting playback:" << e.what();
        releaseSink();
        emit error(QStringLiteral("启动播放失败: %1").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
}

bool AudioRecorder::openSink()
{
    // The buffer keeps its own (shared) copy, so a new recording or a clear while this
    // one plays cannot pull the data from under it.
    m_playBuffer = new QBuffer(this);
    m_playBuffer->setData(m_audioData);
    m_playBuffer->open(QIODevice::ReadOnly);
    if (!startSink()) {
        const QString reason = audioErrorText(m_audioSink->error());
        qCWarning(lcAudio) << "Failed to start audio sink" << reason;
        releaseSink();
        emit error(QStringLiteral("启动播放失败: %1").arg(reason));
        return false;
    }
    m_isPlaying = true;
    emit isPlayingChanged();
    feedSink();
    m_feedTimer->start();
    return true;
}

// The sink on the default output, in the recording's format where the output takes it.
bool AudioRecorder::startSink()
{
    const HandOver::AudioDeviceScope devices;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    QAudioFormat format = m_format;
    if (!output.isFormatSupported(format)) {
        qCWarning(lcAudio) << "Format not supported for output, trying nearest supported format";
        format = output.preferredFormat();
    }
    m_audioSink = new QAudioSink(output, format, this);
    connect(m_audioSink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (!m_isPlaying)
            return;
        // The sink is only stopped from here on a failure (the sound server went away);
        // the playback is over then too, or the window would wait for it for ever.
        if (state == QAudio::StoppedState)
            qCWarning(lcAudio) << "Playback stopped:" << audioErrorText(m_audioSink->error());
        if (state == QAudio::StoppedState || (state == QAudio::IdleState && m_playBuffer->atEnd()))
            handlePlaybackFinished();
    });
    m_sinkDevice = m_audioSink->start();
    return m_sinkDevice != nullptr;
}

void AudioRecorder::feedSink()
{
    if (!m_sinkDevice)
        return;
    const int frameBytes = qMax(1, m_audioSink->format().bytesPerFrame());
    const qint64 room = m_audioSink->bytesFree() / frameBytes * frameBytes;
    if (room > 0 && !m_playBuffer->atEnd())
        m_sinkDevice->write(m_playBuffer->read(room));
    if (m_playBuffer->atEnd())
        m_feedTimer->stop();
}

void AudioRecorder::releaseSink()
{
    m_feedTimer->stop();
    m_sinkDevice = nullptr;
    if (m_audioSink) {
        disconnect(m_audioSink, nullptr, this, nullptr);
        m_audioSink->stop();
        // Deleted later: this may run inside the sink's own state notification.
        m_audioSink->deleteLater();
        m_audioSink = nullptr;
    }
    if (m_playBuffer) {
        m_playBuffer->close();
        m_playBuffer->deleteLater();
        m_playBuffer = nullptr;
    }
}

void AudioRecorder::stopPlaying()
{
    if (!m_isPlaying)
        return;
    m_isPlaying = false;
    emit isPlayingChanged();
    releaseSink();
}

void AudioRecorder::handlePlaybackFinished()
{
    if (!m_isPlaying)
        return;
    stopPlaying();
    emit playbackFinished();
}

void AudioRecorder::clearAudioData()
{
    if (m_isRecording) {
        emit error(QStringLiteral("录音中无法清空数据"));
        return;
    }
    m_audioData.clear();
    setRecordingTime(0);
}

void AudioRecorder::sendAudioData(QString serverIp, int port, QString enterpriseId, QString soundIps)
{
    if (m_audioData.isEmpty()) {
        emit error(QStringLiteral("没有可发送的录音数据"));
        return;
    }
    if (m_isSending) {
        emit error(QStringLiteral("正在发送数据，请稍候"));
        return;
    }
    if (!VoiceMessage::isSendable(m_format)) {
        emit error(QStringLiteral("录音格式无法发送: %1").arg(formatText(m_format)));
        return;
    }
    setSending(true);
    VoiceSendJob job({serverIp, port, enterpriseId, soundIps, m_audioData, m_recordingTime},
                     sendReports());
    QThreadPool::globalInstance()->start([job]() mutable { job.run(); });
}

VoiceSendJob::Reports AudioRecorder::sendReports() const
{
    const auto link = m_sendLink;
    return {
        [link](const QString &text) { link->post([text](AudioRecorder &r) { emit r.error(text); }); },
        [link](int current, int total) {
            link->post([current, total](AudioRecorder &r) { emit r.sendProgress(current, total); });
        },
        [link](bool success) {
            link->post([success](AudioRecorder &r) {
                r.setSending(false);
                emit r.sendFinished(success);
            });
        },
    };
}

void AudioRecorder::setRecordingTime(int seconds)
{
    m_recordingTime = seconds;
    emit recordingTimeChanged();
}

void AudioRecorder::setSending(bool sending)
{
    m_isSending = sending;
    emit isSendingChanged();
}

} // namespace Talvenix
