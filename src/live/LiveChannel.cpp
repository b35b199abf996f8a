#include "live/LiveChannel.h"

#include "device/StreamRecovery.h"
#include "device/WorkDevice.h"
#include "thread/QueuedCall.h"

namespace Talvenix {

LiveChannel::LiveChannel(const EntityDevice &entity, const EntityCamera &camera, bool mainStream)
    : m_mainStream(mainStream)
    , m_camera(camera)
    , m_entity(entity)
{
}

LiveChannel::~LiveChannel()
{
    forgetPendingLogin();
    releaseDevice();
}

bool LiveChannel::stop() { return false; }
bool LiveChannel::openSound() { return false; }
bool LiveChannel::closeSound() { return false; }

bool LiveChannel::start()
{
    const auto device = WorkDevice::GetInstance()->GetDevice(m_entity);
    if (!device) {
        giveUp(tr("设备获取失败"));
        return false;
    }
    attachDevice(device);
    if (device->isLogin) {
        onLoginResult(true, device->lUserID, QString());
        return true;
    }
    m_pendingLogin = connect(device.get(), &Device::LoginResult, this, &LiveChannel::onLoginResult,
                             Qt::DirectConnection);
    return true;
}

// A user of its own: two panes may show the same camera, and the session counts users
// by key, so that neither pane's close ends the other's stream.
void LiveChannel::attachDevice(std::shared_ptr<Device> device)
{
    releaseDevice();
    m_userKey = QStringLiteral("%1/live/%2").arg(m_camera.cameraId).arg(quintptr(this));
    m_device = std::move(device);
    m_device->AddLiveUser(m_userKey);
}

void LiveChannel::releaseDevice()
{
    if (!m_device)
        return;
    // The session may close (and leave the registry) right here, so keep it alive until
    // this call returns.
    const auto device = std::move(m_device);
    device->RemoveLiveUser(m_userKey);
}

void LiveChannel::forgetPendingLogin()
{
    if (m_pendingLogin)
        disconnect(m_pendingLogin);
    m_pendingLogin = {};
}

void LiveChannel::giveUp(const QString &text)
{
    Q_EMIT gaveUp();
    Q_EMIT showMessage(true, text);
}

void LiveChannel::setRecording(std::shared_ptr<RecordingJob> job)
{
    m_tap->setRecording(std::move(job));
}

void LiveChannel::tapStream(const void *bytes, qsizetype size)
{
    m_tap->feed(static_cast<const char *>(bytes), size);
}

QString LiveChannel::reconnectingText()
{
    return StreamRecovery::reconnectingText();
}

QString LiveChannel::reconnectedText()
{
    return StreamRecovery::reconnectedText();
}

void LiveChannel::onLoginResult(bool ok, int64_t lUserID, const QString &message)
{
    forgetPendingLogin();
    if (!ok) {
        giveUp(message);
        return;
    }
    Q_EMIT showMessage(true, tr("拉取视频流..."));
    m_loginHandle = lUserID;
    // Not after a stop, which lets the session go.
    QueuedCall::post(this, [this] {
        if (m_device)
            openRealPlay();
    });
}

} // namespace Talvenix
