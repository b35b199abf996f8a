#include "live/LiveChannelPlayer.h"

#include "device/WorkDevice.h"
#include "live/LiveChannel_DH.h"
#include "live/LiveChannel_HK.h"
#include "picture/Screenshot.h"

namespace Talvenix {

LiveChannelPlayer::LiveChannelPlayer(QObject *parent)
    : QObject(parent)
    , m_frames(this)
{
}

LiveChannelPlayer::~LiveChannelPlayer()
{
    close();
    m_sound.close();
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

    Q_EMIT showMessage(true, tr("正在连接..."));
    switch (devicetype) {
    case DeviceTypeHK: m_liveChannel = std::make_unique<LiveChannel_HK>(entity, camera, MainStream); break;
    case DeviceTypeDH: m_liveChannel = std::make_unique<LiveChannel_DH>(entity, camera, MainStream); break;
    default:
        Q_EMIT showMessage(true, QStringLiteral("不支持的设备类型: %1").arg(devicetype));
        return;
    }
    Q_EMIT showMessage(true, QStringLiteral("连接设备..."));
    connect(m_liveChannel.get(), &LiveChannel::showMessage, this, &LiveChannelPlayer::showMessage);
    if (!m_liveChannel->start())
        return;
    m_frames.start(m_videoSink);
    connect(m_liveChannel.get(), &LiveChannel::ShowVideoFrame, this, &LiveChannelPlayer::handleVideoFrame);
    connect(m_liveChannel.get(), &LiveChannel::ShowAudioFrame, this, &LiveChannelPlayer::handleAudioFrame);
    m_playing = true;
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

void LiveChannelPlayer::close()
{
    m_playing = false;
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

// PTZ goes through the registry: it logs a session in when none is registered.
std::shared_ptr<Device> LiveChannelPlayer::loggedInSession() const
{
    if (!m_liveChannel)
        return nullptr;
    const EntityDevice entity{m_nvrId, m_ip, m_port, m_username, m_pwd, m_devicetype};
    auto device = WorkDevice::GetInstance()->GetDevice(entity);
    return device && device->isLogin ? device : nullptr;
}

void LiveChannelPlayer::ptzControl(int direction, int action, int speed)
{
    if (const auto device = loggedInSession())
        device->PtzControl(direction, action, speed, m_channel);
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
