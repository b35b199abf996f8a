#include "device/WorkDevice.h"

#include "device/DeviceDH.h"
#include "device/DeviceHK.h"

#include <QMap>
#include <QMutex>

namespace Talvenix {

namespace {

QMutex g_lock;
QMap<QString, std::shared_ptr<Device>> g_devices;

std::shared_ptr<Device> create(const EntityDevice &entity)
{
    switch (entity.devicetype) {
    case DeviceTypeHK: return std::make_shared<DeviceHK>(entity);
    case DeviceTypeDH: return std::make_shared<DeviceDH>(entity);
    }
    return nullptr;
}

// Only the session that asks leaves: a late answer of an old session must not take out
// the newer session that has replaced it under the same recorder id.
void forget(const QString &nvrId, const std::weak_ptr<Device> &session)
{
    QMutexLocker lock(&g_lock);
    const auto found = g_devices.find(nvrId);
    if (found != g_devices.end() && !session.owner_before(*found) && !found->owner_before(session))
        g_devices.erase(found);
}

} // namespace

void WorkDevice::CloseAll()
{
    QList<std::shared_ptr<Device>> sessions;
    {
        QMutexLocker lock(&g_lock);
        sessions = g_devices.values();
    }
    // Outside the lock: a closing session leaves the registry itself.
    for (const auto &session : sessions)
        session->CloseDevice();
}

void WorkDevice::setGracePeriod(int ms)
{
    m_graceMs = ms;
}

void WorkDevice::warmUp(const QString &nvrId, int devicetype, const QString &ip, int port, const QString &username,
                        const QString &password)
{
    if (m_graceMs <= 0 || nvrId.isEmpty())
        return;
    const auto device = GetDevice(EntityDevice{nvrId, ip, port, username, password, devicetype});
    if (!device)
        return;
    // A user for a moment: its leaving starts the grace, like a pane's.
    const QString key = QStringLiteral("warm-up");
    device->AddLiveUser(key);
    device->RemoveLiveUser(key);
}

WorkDevice *WorkDevice::GetInstance()
{
    static WorkDevice instance;
    return &instance;
}

std::shared_ptr<Device> WorkDevice::GetDevice(EntityDevice entity)
{
    const QString key = entity.nvrId;
    QMutexLocker lock(&g_lock);
    if (const auto found = g_devices.constFind(key); found != g_devices.constEnd())
        return *found;
    std::shared_ptr<Device> device = create(entity);
    if (!device)
        return nullptr;
    device->setGracePeriod(m_graceMs);
    g_devices.insert(key, device);
    const std::weak_ptr<Device> session = device;
    device->SetReleaseCallback([key, session] { forget(key, session); });
    // The sessions never answer from inside OpenDevice, so holding the lock here is safe.
    device->OpenDevice(
        [key, session](bool ok, const connectResult &) {
            if (!ok)
                forget(key, session);
        },
        30);
    return device;
}

} // namespace Talvenix
