#pragma once

#include "picture/FrameWorkerThread.h"
#include "sound/PcmOutput.h"

#include "picture/PaneStatusSource.h"

#include <QObject>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>

namespace Talvenix {

class PlayBackChannel;

// What a QML pane creates to play back a camera's time range: the vendor playback
// channel, its pictures in the pane's video sink (through a frame worker thread), its
// sound, the playback controls and screenshots.
class PlayBackChannelPlayer : public PaneStatusSource
{
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "auto")
    Q_PROPERTY(QVideoSink *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    // False while nobody sees the pane: its pictures then go to no sink.
    Q_PROPERTY(bool showsPictures READ showsPictures WRITE setShowsPictures NOTIFY showsPicturesChanged)
public:
    explicit PlayBackChannelPlayer(QObject *parent = nullptr);
    ~PlayBackChannelPlayer() override;

    QVideoSink *videoSink() const { return m_videoSink; }
    void setVideoSink(QVideoSink *sink);
    bool showsPictures() const { return m_frames.picturesWanted(); }
    void setShowsPictures(bool shows);

    Q_INVOKABLE void playBack(QString title, QString nvrId, QString cameraId, int deviceType, QString ip, int port,
                              QString username, QString pwd, int channel, bool mainStream, QString startTime,
                              QString endTime);
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void seek(int seconds);
    Q_INVOKABLE void slowPlay();
    Q_INVOKABLE void normalPlay();
    Q_INVOKABLE void fastPlay();
    Q_INVOKABLE void openSound();
    Q_INVOKABLE void closeSound();
    Q_INVOKABLE int getCurrentPosition();
    Q_INVOKABLE QString takeScreenshotWithPath(QString filename);

Q_SIGNALS:
    void videoSinkChanged();
    void showsPicturesChanged();
    void playbackStateChanged(QString state);
    void durationChanged(int duration);
    void currentTimeChanged(int currentTime);

private Q_SLOTS:
    void handleAudioFrame(QByteArray audioData, int sampleRate, int channels);

private:
    enum State { Stopped, Playing, Paused };

    bool createChannel();
    void followChannel();
    void handleVideoFrame(const QVideoFrame &frame);
    void setState(State state, const QString &name);

    QVideoFrame m_lastFrame;
    State m_state = Stopped;
    QPointer<QVideoSink> m_videoSink;
    std::shared_ptr<PlayBackChannel> m_channel;
    // The context of the connections to the current channel: deleting it drops what
    // that channel has queued for the player, so nothing of an ended playback shows up
    // in the next one.
    std::unique_ptr<QObject> m_channelLink;
    QString m_nvrId;
    QString m_cameraId;
    int m_channelNumber = -1;
    int m_deviceType = -1;
    QString m_ip;
    int m_port = -1;
    QString m_username;
    QString m_pwd;
    bool m_mainStream = false;
    QString m_startTime;
    QString m_endTime;
    FrameWorkerThread m_frames;
    PcmOutput m_sound;
    bool m_soundOn = false;
};

} // namespace Talvenix
