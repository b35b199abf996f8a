#include "live/LiveChannelPlayer.h"

#include "device/Device.h"
#include "device/PtzLane.h"
#include "file/NewFile.h"
#include "live/LiveChannelChoice.h"
#include "live/LiveChannel_DH.h"
#include "live/LiveChannel_HK.h"
#include "live/LiveChannel_RTSP.h"
#include "picture/Screenshot.h"
#include "record/LiveRecording.h"
#include "thread/QueuedCall.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace Talvenix {

namespace {
constexpr int kPtzPress = 0;
constexpr int kPtzRelease = 1;
} // namespace

LiveChannelPlayer::LiveChannelPlayer(QObject *parent)
    : PaneStatusSource(parent)
    , m_ptz(PtzLane::create())
    , m_frames(this)
{
}

LiveChannelPlayer::~LiveChannelPlayer()
{
    close();
}

void LiveChannelPlayer::setVideoSink(QVideoSink *sink)
{
    if (m_videoSink == sink)
        return;
    m_videoSink = sink;
    m_frames.setVideoSink(sink);
    Q_EMIT videoSinkChanged();
}

void LiveChannelPlayer::setShowsPictures(bool shows)
{
    if (shows == m_frames.picturesWanted())
        return;
    m_frames.setPicturesWanted(shows);
    Q_EMIT showsPicturesChanged();
}

void LiveChannelPlayer::start(QString nvrId, QString cameraId, int devicetype, QString ip, int port,
                              QString username, QString pwd, int channel, bool MainStream)
{
    close();
    m_nvrId = nvrId;
    m_cameraId = cameraId;
    m_devicetype = devicetype;
    m_ip = ip;
    m_port = port;
    m_username = username;
    m_pwd = pwd;
    m_channel = channel;
    const EntityDevice entity{nvrId, ip, port, username, pwd, devicetype};
    const EntityCamera camera{cameraId, QString(), channel};

    report(true, tr("正在连接..."));
    m_liveChannel = createChannel(entity, camera, MainStream);
    if (!m_liveChannel) {
        report(true, QStringLiteral("不支持的设备类型: %1").arg(devicetype), true);
        return;
    }
    report(true, QStringLiteral("连接设备..."));
    connect(m_liveChannel.get(), &LiveChannel::gaveUp, this, &LiveChannelPlayer::expectFinalText);
    connect(m_liveChannel.get(), &LiveChannel::showMessage, this, &LiveChannelPlayer::relay);
    connect(m_liveChannel.get(), &LiveChannel::streamLost, this, &LiveChannelPlayer::stopRecording);
    if (!m_liveChannel->start())
        return;
    m_frames.start(m_videoSink);
    connect(m_liveChannel.get(), &LiveChannel::ShowVideoFrame, this, &LiveChannelPlayer::handleVideoFrame);
    connect(m_liveChannel.get(), &LiveChannel::ShowAudioFrame, this, &LiveChannelPlayer::handleAudioFrame);
    m_playing = true;
}

std::shared_ptr<LiveChannel> LiveChannelPlayer::createChannel(const EntityDevice &entity, const EntityCamera &camera,
                                                              bool mainStream)
{
    const auto choice = LiveChannelChoice::of(entity.devicetype, m_mainStreamAddress, m_subStreamAddress, mainStream);
    setOffersReplay(LiveChannelChoice::offersReplay(choice.kind));
    switch (choice.kind) {
    case LiveChannelChoice::Kind::Hikvision: return std::make_shared<LiveChannel_HK>(entity, camera, mainStream);
    case LiveChannelChoice::Kind::Dahua: return std::make_shared<LiveChannel_DH>(entity, camera, mainStream);
    case LiveChannelChoice::Kind::Rtsp:
        return std::make_shared<LiveChannel_RTSP>(entity, camera, mainStream, choice.address);
    case LiveChannelChoice::Kind::Unsupported: break;
    }
    return nullptr;
}

void LiveChannelPlayer::setOffersReplay(bool offers)
{
    if (offers == m_offersReplay)
        return;
    m_offersReplay = offers;
    Q_EMIT offersReplayChanged();
}

void LiveChannelPlayer::handleVideoFrame(const QVideoFrame &frame)
{
    m_lastFrame = frame;
    if (m_playing)
        m_frames.deliver(frame, m_videoSink);
}

void LiveChannelPlayer::handleAudioFrame(QByteArray audioData, int sampleRate, int channels)
{
    if (m_soundOpen)
        m_sound.write(audioData, sampleRate, channels);
}

// Sound goes first: closing it runs a nested event loop (see PcmOutput), which must
// find the stream, the frame worker and the sink still there; a pane closes its player
// as it starts to go, while its children are all still whole.
void LiveChannelPlayer::close()
{
    stopRecording();
    m_sound.close();
    m_playing = false;
    releaseHeldPtz();
    // A screenshot after a change of camera must not save the previous camera's picture.
    m_lastFrame = QVideoFrame();
    if (m_liveChannel) {
        disconnect(m_liveChannel.get(), nullptr, this, nullptr);
        m_liveChannel->stop();
        m_liveChannel.reset();
    }
    m_frames.stop();
    if (m_videoSink)
        m_videoSink->setVideoFrame(QVideoFrame());
}

void LiveChannelPlayer::openSound()
{
    m_soundOpen = true;
    if (m_liveChannel)
        m_liveChannel->openSound();
}

void LiveChannelPlayer::closeSound()
{
    m_soundOpen = false;
    if (m_liveChannel)
        m_liveChannel->closeSound();
    m_sound.close();
}

// PTZ goes through the pane's own session, never the registry: a pane without a
// logged-in session asks for no login that nobody would log out. The requests wait on
// the recorder in the pane's lane, in the order they were made.
std::shared_ptr<Device> LiveChannelPlayer::loggedInSession() const
{
    const auto device = m_liveChannel ? m_liveChannel->session() : nullptr;
    return device && device->isLogin ? device : nullptr;
}

void LiveChannelPlayer::ptzControl(int direction, int action, int speed)
{
    const auto device = loggedInSession();
    if (!device)
        return;
    sendPtz(device, device->ptzRequest(direction, action, speed, m_channel));
    if (action == kPtzPress) {
        m_heldPtz = HeldPtz{direction, speed};
    } else if (action == kPtzRelease && m_heldPtz && m_heldPtz->direction == direction) {
        m_heldPtz.reset();
    }
}

// A direction still held when the pane closes or turns to another camera is stopped, so
// that the camera does not go on turning.
void LiveChannelPlayer::releaseHeldPtz()
{
    const auto held = std::exchange(m_heldPtz, std::nullopt);
    if (!held)
        return;
    if (const auto device = loggedInSession())
        sendPtz(device, device->ptzRequest(held->direction, kPtzRelease, held->speed, m_channel));
}

// While requests wait in the lane, the lane is a user of the session of its own: the pane
// may close meanwhile, and its last requests (a release above all) must still find the
// login. The hold lets the session go on the GUI thread once the last of them is sent.
void LiveChannelPlayer::sendPtz(const std::shared_ptr<Device> &device, std::function<void()> request)
{
    if (!request)
        return;
    std::shared_ptr<void> hold = m_ptzHold.lock();
    if (!hold || m_ptzHoldSession.lock() != device) {
        const QString key = QStringLiteral("%1/ptz/%2/%3").arg(m_cameraId).arg(quintptr(this)).arg(++m_ptzHolds);
        device->AddLiveUser(key);
        hold = std::shared_ptr<void>(nullptr, [device, key](void *) {
            if (QCoreApplication *application = QCoreApplication::instance())
                QueuedCall::post(application, [device, key] { device->RemoveLiveUser(key); });
        });
        m_ptzHold = hold;
        m_ptzHoldSession = device;
    }
    m_ptz->post([request = std::move(request), hold = std::move(hold)]() mutable {
        request();
        hold.reset();
    });
}

void LiveChannelPlayer::ptzPreset(int presetIndex, int action)
{
    if (const auto device = loggedInSession())
        device->PtzPreset(presetIndex, action, m_channel);
}

void LiveChannelPlayer::ptzCruise(int cruiseIndex, int action)
{
    if (const auto device = loggedInSession())
        device->PtzCruise(cruiseIndex, action, m_channel);
}

bool LiveChannelPlayer::takeScreenshot(QString filepath)
{
    return Screenshot::save(m_lastFrame, filepath);
}

QString LiveChannelPlayer::takeScreenshotWithPath(QString filename)
{
    return Screenshot::saveInProgramFolder(m_lastFrame, filename);
}

} // namespace Talvenix

namespace Talvenix {

int LiveChannelPlayer::recordedSeconds() const
{
    return m_recording ? int(m_recording->recordedMs() / 1000) : 0;
}

bool LiveChannelPlayer::startRecording(QString cameraName)
{
    if (!m_liveChannel || m_recording)
        return false;
    auto *recording = new LiveRecording(NewFile::userFolder(QStandardPaths::MoviesLocation),
                                        LiveRecording::fileNameFor(cameraName, QDateTime::currentDateTime()), this);
    connect(recording, &LiveRecording::progressed, this, [this, recording] {
        if (recording == m_recording)
            Q_EMIT recordedSecondsChanged();
    });
    connect(recording, &LiveRecording::saved, this, [this, recording](const QString &path) {
        recordingEnded(recording);
        Q_EMIT recordingSaved(path);
    });
    connect(recording, &LiveRecording::failed, this, [this, recording](const QString &message) {
        recordingEnded(recording);
        Q_EMIT recordingFailed(message);
    });
    m_recording = recording;
    m_liveChannel->setRecording(recording->job());
    Q_EMIT recordingChanged();
    Q_EMIT recordedSecondsChanged();
    return true;
}

// The file is finished on the recording's own thread; the pane hears of it later.
void LiveChannelPlayer::stopRecording()
{
    if (!m_recording)
        return;
    if (m_liveChannel)
        m_liveChannel->setRecording(nullptr);
    const QPointer<LiveRecording> recording = m_recording;
    m_recording = nullptr;
    recording->end();
    Q_EMIT recordingChanged();
    Q_EMIT recordedSecondsChanged();
}

void LiveChannelPlayer::recordingEnded(LiveRecording *recording)
{
    if (recording == m_recording)
        stopRecording();
    recording->deleteLater();
}

} // namespace Talvenix
