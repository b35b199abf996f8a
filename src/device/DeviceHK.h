#pragma once

#include "device/Device.h"

namespace Talvenix {

// A session with a Hikvision recorder: asynchronous login through HCNetSDK, PTZ, and
// logout with its last user.
class DeviceHK : public Device
{
    Q_OBJECT
public:
    explicit DeviceHK(const EntityDevice &entity);
    ~DeviceHK() override;

    void OpenDevice(const OpenCallback &callback, int waitSeconds) override;
    void CloseDevice() override;
    std::function<void()> ptzRequest(int direction, int action, int speed, int channel) const override;

    // Delivered on the GUI thread; the session may be gone by then.
    static void finishLogin(const std::weak_ptr<Device> &session, const OpenCallback &callback, qint32 handle,
                            quint32 result, const QByteArray &deviceInfo);

private:
    void logout();

    // HCNetSDK stays initialised while anyone holds this: the session, and a login that
    // is still on its way (its late handle must be logged out before the clean-up).
    std::shared_ptr<void> m_sdk;
};

} // namespace Talvenix
