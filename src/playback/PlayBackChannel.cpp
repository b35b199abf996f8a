/*
 * Base of the vendor playback channels: it gets the camera's device session from WorkDevice,
 * registers as a playback user, waits for the session's login if needed, then posts openPlayback
 * to its own thread. Control slots answer false, or -1 for the position, unless a vendor class
 * overrides them. The report helpers emit the state and message signals both vendors share and
 * return the value the calling operation passes on. The destructor drops a pending login
 * connection before releasing the device.
 */
#include "playback/PlayBackChannel.h"

#include "device/WorkDevice.h"
#include "thread/QueuedCall.h"

namespace Talvenix {

namespace {
// Seconds are required: a text without them does not parse, and parseTimeRange then returns false.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
} // namespace

PlayBackChannel::PlayBackChannel(const EntityDevice &entity, const EntityCamera &camera, bool mainStream)
    : m_mainStream(mainStream)
    , m_camera(camera)
    , m_entity(entity)
{
}

PlayBackChannel::~PlayBackChannel()
{
    forgetPendingLogin();
    releaseDevice();
}

bool PlayBackChannel::stop() { return false; }
bool PlayBackChannel::pause() { return false; }
bool PlayBackChannel::slowPlay() { return false; }
bool PlayBackChannel::normalPlay() { return false; }
bool PlayBackChannel::fastPlay() { return false; }
bool PlayBackChannel::openSound() { return false; }
bool PlayBackChannel::closeSound() { return false; }
bool PlayBackChannel::resume() { return false; }
bool PlayBackChannel::seek(int) { return false; }
int PlayBackChannel::getCurrentPosition() { return -1; }

bool PlayBackChannel::setTimeRange(QString startTime, QString endTime)
{
    m_startTime = startTime;
    m_endTime = endTime;
    return true;
}

bool PlayBackChannel::start()
{
    Q_EMIT showMessage(true, QStringLiteral("拉取视频流..."));
    const auto device = WorkDevice::GetInstance()->GetDevice(m_entity);
    if (!device) {
        giveUp(tr("设备获取失败"));
        return false;
    }
    attachDevice(device);
    // A session that is already logged in skips the wait and goes through onLoginResult with its
    // current user id, so both paths share the same post to openPlayback.
    if (isReady(*device)) {
        Q_EMIT showMessage(true, tr("设备登录成功!正在调取回放视频..."));
        onLoginResult(true, device->lUserID, QString());
        return true;
    }
    // Direct, so the result is handled on whichever thread the device emits it from; onLoginResult
    // only stores the id and posts the opening. Returning true here means waiting, not opened.
    m_loginWait = connect(device.get(), &Device::LoginResult, this, &PlayBackChannel::onLoginResult,
                          Qt::DirectConnection);
    return true;
}

// A user of its own: two panes may replay the same camera, and the session counts users
// by key, so that neither pane's close ends the other's replay.
void PlayBackChannel::attachDevice(std::shared_ptr<Device> device)
{
    // A second attach first drops the previous session's user, so no user key is left registered
    // behind.
    releaseDevice();
    // Camera id plus this object's address, so two channels on the same camera get two distinct
    // keys and the session counts both.
    m_userKey = QStringLiteral("%1/replay/%2").arg(m_camera.cameraId).arg(quintptr(this));
    m_device = std::move(device);
    m_device->AddPlaybackUser(m_userKey);
}

void PlayBackChannel::releaseDevice()
{
    if (!m_device)
        return;
    // The session may close (and leave the registry) right here, so keep it alive until
    // this call returns.
    const auto device = std::move(m_device);
    device->RemovePlaybackUser(m_userKey);
}

bool PlayBackChannel::isReady(const Device &device) const
{
    return device.isLogin;
}

bool PlayBackChannel::acceptsLoginId(int64_t)
{
    return true;
}

void PlayBackChannel::forgetPendingLogin()
{
    if (m_loginWait)
        disconnect(m_loginWait);
    m_loginWait = {};
}

void PlayBackChannel::onLoginResult(bool isLogin, int64_t loginId, QString msg)
{
    // Dropped first, so a later LoginResult from the same session cannot open the playback a
    // second time.
    forgetPendingLogin();
    if (!isLogin) {
        giveUp(msg);
        return;
    }
    if (!acceptsLoginId(loginId))
        return;
    m_loginId = loginId;
    // Queued, so openPlayback runs on the channel's thread; the stop flag drops an opening that a
    // stop overtook while the call waited.
    QueuedCall::post(this, [this] {
        if (!m_stopped)
            openPlayback();
    });
}

void PlayBackChannel::giveUp(const QString &text)
{
    Q_EMIT gaveUp();
    Q_EMIT showMessage(true, text);
}

bool PlayBackChannel::parseTimeRange(QDateTime &begin, QDateTime &end) const
{
    begin = QDateTime::fromString(m_startTime, kTimeFormat);
    end = QDateTime::fromString(m_endTime, kTimeFormat);
    // Only the form of each text is checked; an end that lies before its begin still passes.
    return begin.isValid() && end.isValid();
}

bool PlayBackChannel::reportPaused()
{
    Q_EMIT playbackStateChanged(QStringLiteral("Paused"));
    Q_EMIT showMessage(false, tr("已暂停"));
    return true;
}

bool PlayBackChannel::reportResumed()
{
    Q_EMIT playbackStateChanged(QStringLiteral("Playing"));
    Q_EMIT showMessage(false, tr("继续回放"));
    return true;
}

bool PlayBackChannel::reportAdjusted(Adjustment adjustment)
{
    switch (adjustment) {
    case Adjustment::Slow: Q_EMIT showMessage(false, tr("慢放")); break;
    case Adjustment::Normal: Q_EMIT showMessage(false, tr("正常速度")); break;
    case Adjustment::Fast: Q_EMIT showMessage(false, tr("快放")); break;
    case Adjustment::SoundOn: Q_EMIT showMessage(false, tr("开启声音")); break;
    case Adjustment::SoundOff: Q_EMIT showMessage(false, tr("关闭声音")); break;
    }
    return true;
}

bool PlayBackChannel::reportSeek(int seconds)
{
    Q_EMIT currentTimeChanged(seconds);
    Q_EMIT showMessage(false, tr("跳转至: ") + QString::number(seconds) + tr("秒"));
    return true;
}

int PlayBackChannel::reportPosition(int seconds)
{
    Q_EMIT currentTimeChanged(seconds);
    return seconds;
}

int PlayBackChannel::finishPlayback()
{
    Q_EMIT showMessage(false, tr("回放完成"));
    // stop is virtual, so this ends the vendor's playback; -1 is the position getter's answer for
    // no position.
    stop();
    return -1;
}

void PlayBackChannel::reportOpened()
{
    Q_EMIT playbackStateChanged(QStringLiteral("Playing"));
    Q_EMIT showMessage(false, tr("正在回放..."));
}

} // namespace Talvenix
