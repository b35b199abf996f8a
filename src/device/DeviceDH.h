#pragma once

#include "device/Device.h"

#include <QPointer>

namespace Talvenix {

class LoginThread_DH;

// A session with a Dahua recorder: the blocking login runs on a LoginThread_DH of its
// own; PTZ; logout with its last user.
class DeviceDH : public Device
{
public:
    explicit DeviceDH(const EntityDevice &entity);
    ~DeviceDH() override;

    void OpenDevice(const OpenCallback &callback, int waitSeconds) override;
    void CloseDevice() override;
    std::function<void()> ptzRequest(int direction, int action, int speed, int channel) const override;
    // A user found that the recorder no longer knows `staleHandle` (it restarted, or the
    // try to log in again failed): log in again, once for every user that finds the same.
    void RenewLogin(int64_t staleHandle);

    // Delivered on the GUI thread; the session may be gone by then.
    static void finishLogin(const std::weak_ptr<Device> &session, const OpenCallback &callback, bool success,
                            int64_t handle, const QString &message);

private:
    void endLoginThread();
    void logout();

    QPointer<LoginThread_DH> m_loginThread;
};

} // namespace Talvenix
