#include "live/LiveChannel.h"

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
        Q_EMIT showMessage(true, tr("设备获取失败"));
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

void LiveChannel::attachDevice(std::shared_ptr<Device> device)
{
    m_device = std::move(device);
    m_device->AddLiveUser(m_camera.cameraId);
}

void LiveChannel::releaseDevice()
{
    if (!m_device)
        return;
    // The session may close (and leave the registry) right here, so keep it alive until
    // this call returns.
    const auto device = std::move(m_device);
    device->RemoveLiveUser(m_camera.cameraId);
}

void LiveChannel::forgetPendingLogin()
{
    if (m_pendingLogin)
        disconnect(m_pendingLogin);
    m_pendingLogin = {};
}

QString LiveChannel::reconnectingText()
{
    return tr("错误:") + tr("预览时重连!");
}

QString LiveChannel::reconnectedText()
{
    return tr("预览时重连成功!");
}

void LiveChannel::onLoginResult(bool ok, int64_t lUserID, const QString &message)
{
    forgetPendingLogin();
    if (!ok) {
        Q_EMIT showMessage(true, message);
        return;
    }
    Q_EMIT showMessage(true, tr("拉取视频流..."));
    m_loginHandle = lUserID;
    QueuedCall::post(this, [this] { openRealPlay(); });
}

} // namespace Talvenix
