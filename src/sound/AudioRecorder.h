/*
 * Declares a recorder whose state reaches Qt's property system: each property has a getter and a
 * change signal, two also have a setter, and the public slots drive recording, playback and
 * sending. The audio objects, their I/O devices and the two timers are held as raw pointers, and
 * the recorded bytes as m_audioData. A send gives a VoiceSendJob the Reports built by sendReports.
 * Those callbacks run on the job's pool thread, so they are to reach the recorder through
 * m_sendLink. Once that link is cut, ReportLink::post drops every later report.
 */
#pragma once

#include "sound/VoiceSendJob.h"
#include "thread/ReportLink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

// Forward declarations are enough here because the class holds these types only as pointers, which
// keeps their headers out of every file that includes this one.
class QAudioSink;
class QAudioSource;
class QBuffer;
class QIODevice;
class QTimer;

namespace Talvenix {

// Records a short voice message from a microphone, plays it back locally and sends it
// to the voice service. Recording and playback live on the thread that owns the
// recorder; each send runs as one job on Qt's global thread pool.
class AudioRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList microphoneList READ microphoneList NOTIFY microphoneListChanged)
    Q_PROPERTY(int selectedMicrophoneIndex READ selectedMicrophoneIndex WRITE setSelectedMicrophoneIndex
                   NOTIFY selectedMicrophoneIndexChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(int recordingTime READ recordingTime NOTIFY recordingTimeChanged)
    Q_PROPERTY(int maxRecordingTime READ maxRecordingTime WRITE setMaxRecordingTime
                   NOTIFY maxRecordingTimeChanged)

public:
    explicit AudioRecorder(QObject *parent = nullptr);
    ~AudioRecorder() override;

    QStringList microphoneList() const { return m_microphoneList; }
    int selectedMicrophoneIndex() const { return m_selectedMicrophoneIndex; }
    void setSelectedMicrophoneIndex(int index);
    bool isRecording() const { return m_isRecording; }
    bool isPlaying() const { return m_isPlaying; }
    bool isSending() const { return m_isSending; }
    int recordingTime() const { return m_recordingTime; }
    int maxRecordingTime() const { return m_maxRecordingTime; }
    void setMaxRecordingTime(int seconds);

signals:
    void microphoneListChanged();
    void selectedMicrophoneIndexChanged();
    void isRecordingChanged();
    void isPlayingChanged();
    void isSendingChanged();
    void recordingTimeChanged();
    void maxRecordingTimeChanged();
    void recordingFinished(QByteArray audioData);
    void playbackFinished();
    void error(QString errorMessage);
    void warning(QString warningMessage);
    // Shaped like VoiceSendJob's progress report, which shifts both numbers down by the same
    // amount once the total passes INT_MAX, so the values are not always bytes.
    void sendProgress(int current, int total);
    void sendFinished(bool success);

public slots:
    void refreshMicrophoneList();
    bool startRecording();
    void stopRecording();
    bool playRecording();
    void stopPlaying();
    void sendAudioData(QString serverIp, int port, QString enterpriseId, QString soundIps);
    void clearAudioData();

private slots:
    void handleAudioData();
    void onRecordingTimer();
    void handlePlaybackFinished();

private:
    bool openSource(const QAudioDevice &device);
    bool startSink();
    void releaseSource();
    void keepRecordedTime();
    bool openSink();
    void releaseSink();
    void feedSink();
    void setRecordingTime(int seconds);
    void setSending(bool sending);
    VoiceSendJob::Reports sendReports() const;

    QAudioSource *m_audioSource = nullptr;
    QIODevice *m_sourceDevice = nullptr;
    QAudioSink *m_audioSink = nullptr;
    QIODevice *m_sinkDevice = nullptr;
    QBuffer *m_playBuffer = nullptr;
    // VoiceMessage::isSendable accepts a format only when it equals the wire format: 8000 Hz, one
    // channel, 16-bit integers.
    QAudioFormat m_format;
    QList<QAudioDevice> m_inputDevices;
    QStringList m_microphoneList;
    int m_selectedMicrophoneIndex = 0;
    bool m_isRecording = false;
    bool m_isPlaying = false;
    bool m_isSending = false;
    int m_recordingTime = 0;
    // Seconds, the unit setMaxRecordingTime takes.
    int m_maxRecordingTime = 60;
    QByteArray m_audioData;
    // Since the source started: how much sound the recording holds.
    QElapsedTimer m_recordingClock;
    QTimer *m_recordingTimer = nullptr;
    QTimer *m_feedTimer = nullptr;
    // A send job reports through it: the recorder cuts it when it goes.
    std::shared_ptr<ReportLink<AudioRecorder>> m_sendLink;
};

} // namespace Talvenix
