/*
 * QML-facing player of a time-range replay. playBack first stops any previous replay, stores the
 * camera's connection details, builds the vendor channel by device type, links its signals, sets
 * the range and starts it; only then does the frame worker start feeding the pane's sink. Channel
 * signals reach the player through a link object replaced on each playback, and each control slot
 * forwards to the channel when one exists while the player tracks Stopped, Playing and Paused
 * itself. The last picture is kept for screenshots, and sound is written only while switched on.
 */
#include "playback/PlayBackChannelPlayer.h"

#include "log/LogCategories.h"
#include "picture/Screenshot.h"
#include "playback/PlayBackChannel_DH.h"
#include "playback/PlayBackChannel_HK.h"

namespace Talvenix {

PlayBackChannelPlayer::PlayBackChannelPlayer(QObject *parent)
    : PaneStatusSource(parent)
    , m_frames(this)
{
}

PlayBackChannelPlayer::~PlayBackChannelPlayer()
{
    stop();
}

void PlayBackChannelPlayer::setVideoSink(QVideoSink *sink)
{
    // The same sink again gives no change signal, so a QML binding that reassigns it is harmless.
    if (m_videoSink == sink)
        return;
    m_videoSink = sink;
    m_frames.setVideoSink(sink);
    Q_EMIT videoSinkChanged();
}

void PlayBackChannelPlayer::setShowsPictures(bool shows)
{
    if (shows == m_frames.picturesWanted())
        return;
    m_frames.setPicturesWanted(shows);
    Q_EMIT showsPicturesChanged();
}

void PlayBackChannelPlayer::playBack(QString, QString nvrId, QString cameraId, int deviceType, QString ip, int port,
                                     QString username, QString pwd, int channel, bool mainStream, QString startTime,
                                     QString endTime)
{
    // Stopping first clears the last frame, the old channel and its queued signals before any
    // field is overwritten.
    stop();
    m_nvrId = nvrId;
    m_cameraId = cameraId;
    m_deviceType = deviceType;
    m_ip = ip;
    m_port = port;
    m_username = username;
    m_pwd = pwd;
    m_channelNumber = channel;
    m_mainStream = mainStream;
    m_startTime = startTime;
    m_endTime = endTime;

    report(true, tr("正在连接..."));
    // Only the two device types createChannel knows get a channel; any other value is reported,
    // and the state stays Stopped from the stop above.
    if (!createChannel()) {
        qCWarning(lcPlayer) << "Unsupported device type:" << deviceType;
        report(true, QStringLiteral("不支持的设备类型: %1").arg(deviceType), true);
        return;
    }
    followChannel();
    // Set before start, because start may already post openPlayback, which reads this range.
    m_channel->setTimeRange(startTime, endTime);
    report(true, QStringLiteral("连接设备..."));
    if (!m_channel->start()) {
        qCWarning(lcPlayer) << "Failed to start playback";
        report(true, QStringLiteral("开始回放失败"), true);
        return;
    }
    // A start that returns true may still be waiting for the login; the state becomes Playing
    // anyway, and later failures arrive as channel messages.
    m_frames.start(m_videoSink);
    setState(Playing, QStringLiteral("Playing"));
}

bool PlayBackChannelPlayer::createChannel()
{
    const EntityDevice entity{m_nvrId, m_ip, m_port, m_username, m_pwd, m_deviceType};
    const EntityCamera camera{m_cameraId, m_nvrId, m_channelNumber};
    switch (m_deviceType) {
    case DeviceTypeHK: m_channel = std::make_shared<PlayBackChannel_HK>(entity, camera, m_mainStream); return true;
    case DeviceTypeDH: m_channel = std::make_shared<PlayBackChannel_DH>(entity, camera, m_mainStream); return true;
    }
    return false;
}

// Signals from the SDK threads arrive queued, to the link object on this thread.
void PlayBackChannelPlayer::followChannel()
{
    // A new link for each channel; connections made with it as context end when stop deletes it.
    m_channelLink = std::make_unique<QObject>();
    QObject *link = m_channelLink.get();
    PlayBackChannel *channel = m_channel.get();
    connect(channel, &PlayBackChannel::ShowVideoFrame, link,
            [this](const QVideoFrame &frame) { handleVideoFrame(frame); });
    connect(channel, &PlayBackChannel::gaveUp, link, [this] { expectFinalText(); });
    connect(channel, &PlayBackChannel::showMessage, link,
            [this](bool isShow, const QString &msg) { relay(isShow, msg); });
    connect(channel, &PlayBackChannel::playbackStateChanged, link,
            [this](const QString &state) { Q_EMIT playbackStateChanged(state); });
    connect(channel, &PlayBackChannel::currentTimeChanged, link,
            [this](int seconds) { Q_EMIT currentTimeChanged(seconds); });
    connect(channel, &PlayBackChannel::durationChanged, link, [this](int seconds) { Q_EMIT durationChanged(seconds); });
    connect(channel, &PlayBackChannel::ShowAudioFrame, link,
            [this](const QByteArray &audioData, int sampleRate, int channels) {
                handleAudioFrame(audioData, sampleRate, channels);
            });
}

void PlayBackChannelPlayer::handleVideoFrame(const QVideoFrame &frame)
{
    // Stored before the state check, so a screenshot taken while paused still has the last
    // picture.
    m_lastFrame = frame;
    if (m_state != Stopped)
        m_frames.deliver(frame, m_videoSink);
}

void PlayBackChannelPlayer::handleAudioFrame(QByteArray audioData, int sampleRate, int channels)
{
    // Dropped, not buffered, while sound is off.
    if (m_soundOn)
        m_sound.write(audioData, sampleRate, channels);
}

void PlayBackChannelPlayer::setState(State state, const QString &name)
{
    m_state = state;
    Q_EMIT playbackStateChanged(name);
}

// Sound goes first, for the reason the live player gives.
void PlayBackChannelPlayer::stop()
{
    m_sound.close();
    // Stopping the frame worker before the channel ends the picture delivery before the channel's
    // teardown.
    m_frames.stop();
    // A screenshot after a change of camera must not save the previous camera's picture.
    m_lastFrame = QVideoFrame();
    if (m_channel) {
        // A failed stop is only logged; the channel is released either way.
        if (!m_channel->stop())
            qCWarning(lcPlayer) << "Failed to stop playback";
        m_channel.reset();
    }
    m_channelLink.reset();
    // An empty frame blanks the pane instead of leaving the ended replay's last picture on it.
    if (m_videoSink)
        m_videoSink->setVideoFrame(QVideoFrame());
    setState(Stopped, QStringLiteral("Stopped"));
    report(false, QString());
}

void PlayBackChannelPlayer::pause()
{
    // Only Playing can pause and only Paused can resume, so a repeated call does nothing.
    if (!m_channel || m_state != Playing)
        return;
    if (!m_channel->pause()) {
        qCWarning(lcPlayer) << "Failed to pause playback";
        report(true, QStringLiteral("暂停回放失败"), true);
        return;
    }
    setState(Paused, QStringLiteral("Paused"));
    report(false, QString());
}

void PlayBackChannelPlayer::resume()
{
    if (!m_channel || m_state != Paused)
        return;
    if (!m_channel->resume()) {
        qCWarning(lcPlayer) << "Failed to resume playback";
        report(true, QStringLiteral("继续回放失败"), true);
        return;
    }
    setState(Playing, QStringLiteral("Playing"));
    report(false, QString());
}

void PlayBackChannelPlayer::seek(int seconds)
{
    if (!m_channel)
        return;
    if (m_channel->seek(seconds)) {
        report(false, QString());
        return;
    }
    qCWarning(lcPlayer) << "Failed to seek to" << seconds << "seconds";
    report(true, QStringLiteral("跳转失败"), true);
}

void PlayBackChannelPlayer::slowPlay()
{
    // The result is ignored: a speed change keeps no state in the player.
    if (m_channel)
        m_channel->slowPlay();
}

void PlayBackChannelPlayer::normalPlay()
{
    if (m_channel)
        m_channel->normalPlay();
}

void PlayBackChannelPlayer::fastPlay()
{
    if (m_channel)
        m_channel->fastPlay();
}

void PlayBackChannelPlayer::openSound()
{
    // The flag is set even without a channel, so the choice carries over to the next playBack.
    m_soundOn = true;
    if (m_channel)
        m_channel->openSound();
}

void PlayBackChannelPlayer::closeSound()
{
    m_soundOn = false;
    if (m_channel)
        m_channel->closeSound();
    // The output is closed too, as stop does, so no written sound keeps playing.
    m_sound.close();
}

int PlayBackChannelPlayer::getCurrentPosition()
{
    return m_channel ? m_channel->getCurrentPosition() : -1;
}

QString PlayBackChannelPlayer::takeScreenshotWithPath(QString filename)
{
    // After stop or before the first picture m_lastFrame is empty, and the save gives back an
    // empty path.
    return Screenshot::saveInProgramFolder(m_lastFrame, filename);
}

} // namespace Talvenix
