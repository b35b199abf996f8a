#include "device/DeviceHK.h"

#include "device/SessionEnding.h"
#include "log/LogCategories.h"
#include "thread/QueuedCall.h"
#include "vendor/ErrorMessage.h"
#include "vendor/HCNetSdk.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace Talvenix {

namespace {

// direction code of the UI's PTZ pad -> HCNetSDK command
constexpr DWORD kPtzCommands[] = {
    21, 22, 23, 24,     // up, down, left, right
    25, 26, 27, 28,     // up-left, up-right, down-left, down-right
    11, 12, 13, 14,     // zoom in/out, focus near/far
    15, 16, 29,         // iris open/close, automatic pan
};
constexpr int kPtzActionStop = 1;

struct LoginClosure
{
    std::weak_ptr<Device> session;
    Device::OpenCallback callback;
    std::shared_ptr<void> sdk;
};

void copyText(char *field, size_t limit, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::memcpy(field, bytes.constData(), std::min(size_t(bytes.size()), limit));
}

QString loginFailure()
{
    return DeviceHK::tr("登录失败:") + ErrorMessage::getHKErrorMessage(int(HCNetSdk::instance().lastError()));
}

// Runs on an HCNetSDK thread: copy what the result carries and hand it to the GUI thread.
void onLoginResult(LONG handle, DWORD result, NET_DVR_DEVICEINFO_V30 *info, void *user)
{
    std::unique_ptr<LoginClosure> closure(static_cast<LoginClosure *>(user));
    QByteArray deviceInfo = info ? QByteArray(reinterpret_cast<const char *>(info), sizeof *info) : QByteArray();
    // Moved, so that once the result is posted this thread holds no share of it.
    QueuedCall::post(QCoreApplication::instance(),
                     [session = std::move(closure->session), callback = std::move(closure->callback),
                      sdk = std::move(closure->sdk), handle, result, deviceInfo = std::move(deviceInfo)] {
                         DeviceHK::finishLogin(session, callback, handle, result, deviceInfo);
                     });
}

connectResult describe(qint32 handle, const QByteArray &deviceInfo)
{
    connectResult r;
    if (deviceInfo.size() < int(sizeof(NET_DVR_DEVICEINFO_V30)))
        return r;
    NET_DVR_DEVICEINFO_V30 info;
    std::memcpy(&info, deviceInfo.constData(), sizeof info);
    const char *serial = reinterpret_cast<const char *>(info.sSerialNumber);
    r.serialNumber = QString::fromUtf8(serial, qstrnlen(serial, sizeof info.sSerialNumber));
    r.startChannel = info.byStartChan;
    r.channelCount = info.byChanNum;
    r.userId = handle;
    r.analogChannelCount = info.byChanNum;
    r.ipChannelCount = qint16(info.byIPChanNum + info.byHighDChanNum * 256);
    r.analogStartChannel = info.byStartChan;
    r.digitalStartChannel = info.byStartDChan;
    return r;
}

} // namespace

DeviceHK::DeviceHK(const EntityDevice &entity)
    : Device(entity)
{
    const HCNetSdk &sdk = HCNetSdk::instance();
    // Every initialisation gets its clean-up, also for sessions that never logged in.
    // The clean-up logs out whatever is left, one by one: on a thread of its own.
    if (sdk.init())
        m_sdk = std::shared_ptr<void>(nullptr, [](void *) {
            SessionEnding::run([] { HCNetSdk::instance().cleanup(); });
        });
    sdk.setConnectTime(30000, 1);
    sdk.setReconnect(30000, 1);
}

DeviceHK::~DeviceHK()
{
    clearUsers();
    logout();
}

void DeviceHK::OpenDevice(const OpenCallback &callback, int)
{
    NET_DVR_USER_LOGIN_INFO login;
    NET_DVR_DEVICEINFO_V40 deviceInfo;
    std::memset(&login, 0, sizeof login);
    std::memset(&deviceInfo, 0, sizeof deviceInfo);
    copyText(login.sDeviceAddress, 128, entity.ip);
    login.wPort = WORD(entity.port);
    copyText(login.sUserName, 32, entity.username);
    copyText(login.sPassword, 32, entity.pwd);
    login.bUseAsynLogin = 1;
    login.cbLoginResult = onLoginResult;
    auto *closure = new LoginClosure{weak_from_this(), callback, m_sdk};
    login.pUser = closure;

    if (HCNetSdk::instance().loginV40(&login, &deviceInfo) != -1)
        return;
    delete closure;
    // Reported later, never from inside OpenDevice: the registry still holds its lock.
    const QString failure = loginFailure();
    QueuedCall::post(this, [session = weak_from_this(), callback, failure] {
        if (auto self = session.lock())
            Q_EMIT self->LoginResult(false, -1, failure);
        if (callback)
            callback(false, connectResult());
    });
}

void DeviceHK::finishLogin(const std::weak_ptr<Device> &session, const OpenCallback &callback, qint32 handle,
                           quint32 result, const QByteArray &deviceInfo)
{
    const bool ok = result == 1;
    const connectResult info = ok ? describe(handle, deviceInfo) : connectResult();
    const auto self = session.lock();
    if (self && ok) {
        self->lUserID = handle;
        self->isLogin = true;
        self->beginLease();
        Q_EMIT self->LoginResult(true, handle, QStringLiteral("登录成功..."));
    } else if (self) {
        Q_EMIT self->LoginResult(false, -1, loginFailure());
    } else if (ok) {
        // Nobody holds this login any more; do not leave it open on the recorder.
        qCInfo(lcDevice) << "closing a login that finished after its session was gone";
        SessionEnding::run([handle] { HCNetSdk::instance().logout(handle); });
    }
    if (callback)
        callback(ok, info);
}

// The logout waits on the recorder; the library's initialisation stays until it is done.
void DeviceHK::logout()
{
    if (lUserID < 0)
        return;
    SessionEnding::run([handle = LONG(lUserID), sdk = m_sdk, lease = takeLease()] {
        if (lease)
            lease->end();
        HCNetSdk::instance().logout(handle);
    });
    lUserID = -1;
    isLogin = false;
}

void DeviceHK::CloseDevice()
{
    clearUsers();
    if (lUserID >= 0) {
        logout();
        m_sdk.reset();
    }
    disconnect();
    runReleaseCallback();
}

std::function<void()> DeviceHK::ptzRequest(int direction, int action, int speed, int channel) const
{
    if (!isLogin || lUserID < 0)
        return {};
    const LONG login = LONG(lUserID);
    const DWORD command = (direction >= 0 && direction < int(std::size(kPtzCommands))) ? kPtzCommands[direction] : 0;
    const DWORD stop = action == kPtzActionStop ? 1 : 0;
    const DWORD s = DWORD(std::clamp(speed, 1, 7));
    return underLease([login, channel, command, stop, s] {
        HCNetSdk::instance().ptzControlWithSpeedOther(login, channel, command, stop, s);
    });
}

} // namespace Talvenix
