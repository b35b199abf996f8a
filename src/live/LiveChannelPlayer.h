#pragma once

#include "picture/FrameWorkerThread.h"
#include "record/LiveRecording.h"
#include "sound/PcmOutput.h"

#include "picture/PaneStatusSource.h"

#include <QObject>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

#include <functional>
#include <memory>
#include <optional>

namespace Talvenix {

class Device;
class LiveChannel;
struct EntityCamera;
struct EntityDevice;
class PtzLane;

// What a QML pane creates to show one camera live: the vendor channel, its pictures in
// the pane's video sink (through a frame worker thread), sound, PTZ and screenshots.
class LiveChannelPlayer : public PaneStatusSource
{
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "auto")
    Q_PROPERTY(QVideoSink *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    // False while nobody sees the pane: its pictures then go to no sink.
    Q_PROPERTY(bool showsPictures READ showsPictures WRITE setShowsPictures NOTIFY showsPicturesChanged)
    // The record's RTSP addresses, for a camera of neither vendor: set before start.
    Q_PROPERTY(QString mainStreamAddress MEMBER m_mainStreamAddress NOTIFY streamAddressesChanged)
    Q_PROPERTY(QString subStreamAddress MEMBER m_subStreamAddress NOTIFY streamAddressesChanged)
    // False while the camera plays by its RTSP address: the program replays only from
    // the vendors' recorders.
    Q_PROPERTY(bool offersReplay READ offersReplay NOTIFY offersReplayChanged)
    // A recording of the stream into an MP4 file, and how many seconds it holds so far.
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)
    Q_PROPERTY(int recordedSeconds READ recordedSeconds NOTIFY recordedSecondsChanged)
public:
    explicit LiveChannelPlayer(QObject *parent = nullptr);
    ~LiveChannelPlayer() override;

    QVideoSink *videoSink() const { return m_videoSink; }
    void setVideoSink(QVideoSink *sink);
    bool showsPictures() const { return m_frames.picturesWanted(); }
    void setShowsPictures(bool shows);
    bool offersReplay() const { return m_offersReplay; }
    bool recording() const { return m_recording != nullptr; }
    int recordedSeconds() const;

    Q_INVOKABLE void start(QString nvrId, QString cameraId, int devicetype, QString ip, int port, QString username,
                           QString pwd, int channel, bool MainStream = false);
    Q_INVOKABLE void close();
    Q_INVOKABLE void openSound();
    Q_INVOKABLE void closeSound();
    Q_INVOKABLE void ptzControl(int direction, int action, int speed = 4);
    Q_INVOKABLE void ptzPreset(int presetIndex, int action);
    Q_INVOKABLE void ptzCruise(int cruiseIndex, int action);
    Q_INVOKABLE bool takeScreenshot(QString filepath);
    Q_INVOKABLE QString takeScreenshotWithPath(QString filename);
    // Records what the pane receives into "Kelmora" in the user's Videos folder, in a
    // file named after `cameraName` and the time; false while nothing is playing.
    Q_INVOKABLE bool startRecording(QString cameraName);
    Q_INVOKABLE void stopRecording();

Q_SIGNALS:
    void videoSinkChanged();
    void showsPicturesChanged();
    void streamAddressesChanged();
    void offersReplayChanged();
    void errorMessage(QString msg);
    void recordingChanged();
    void recordedSecondsChanged();
    // The file of an ended recording, playable.
    void recordingSaved(QString path);
    // A recording that could not start or went wrong; it has ended.
    void recordingFailed(QString msg);

private Q_SLOTS:
    void handleAudioFrame(QByteArray audioData, int sampleRate, int channels);

private:
    void handleVideoFrame(const QVideoFrame &frame);
    std::shared_ptr<LiveChannel> createChannel(const EntityDevice &entity, const EntityCamera &camera, bool mainStream);
    void setOffersReplay(bool offers);
    std::shared_ptr<Device> loggedInSession() const;
    void releaseHeldPtz();
    void sendPtz(const std::shared_ptr<Device> &device, std::function<void()> request);
    void recordingEnded(LiveRecording *recording);

    struct HeldPtz
    {
        int direction = 0;
        int speed = 0;
    };

    QPointer<QVideoSink> m_videoSink;
    QVideoFrame m_lastFrame;
    bool m_playing = false;
    QString m_ip;
    int m_port = 0;
    QString m_username;
    QString m_pwd;
    int m_channel = -1;
    int m_devicetype = 0;
    QString m_nvrId;
    QString m_cameraId;
    QString m_mainStreamAddress;
    QString m_subStreamAddress;
    bool m_offersReplay = true;
    // Shared: an opening still waiting on the recorder keeps the channel until it returns.
    std::shared_ptr<LiveChannel> m_liveChannel;
    const std::shared_ptr<PtzLane> m_ptz;
    std::optional<HeldPtz> m_heldPtz;
    std::weak_ptr<void> m_ptzHold;
    std::weak_ptr<Device> m_ptzHoldSession;
    int m_ptzHolds = 0;
    FrameWorkerThread m_frames;
    PcmOutput m_sound;
    bool m_soundOpen = false;
    // The recording under way; one that has ended finishes its file as a child, unseen.
    QPointer<LiveRecording> m_recording;
};

} // namespace Talvenix
