/*
 * Keeps the bookkeeping shared by the vendor sessions: user keys per mode, a use counter, the
 * grace-period close, the login lease and the release callback. Open, close and the PTZ calls do
 * nothing at this level. Adding a user increments m_uses. Removing the last user calls
 * lastUserLeft, which closes at once or sets a timer that closes only if nobody came meanwhile.
 */
#include "device/Device.h"

#include "thread/QueuedCall.h"

#include <QTimer>

#include <utility>

namespace Talvenix {

Device::Device(const EntityDevice &entity)
    : nvrId(entity.nvrId)
    , entity(entity)
    , devicetype(entity.devicetype)
{
}

Device::~Device() = default;

void Device::OpenDevice(const OpenCallback &, int) {}

void Device::SetReleaseCallback(ReleaseCallback callback)
{
    m_release = std::move(callback);
}

void Device::CloseDevice() {}
void Device::PtzControl(int direction, int action, int speed, int channel)
{
    // The request is built and sent on the calling thread; an empty one, with no login, sends
    // nothing.
    if (const auto request = ptzRequest(direction, action, speed, channel))
        request();
}

std::function<void()> Device::ptzRequest(int, int, int, int) const
{
    return {};
}
void Device::PtzPreset(int, int, int) {}
void Device::PtzCruise(int, int, int) {}

void Device::AddLiveUser(QString cameraId) { addUser(m_liveUsers, cameraId); }
void Device::RemoveLiveUser(QString cameraId) { removeUser(m_liveUsers, cameraId); }
void Device::AddPlaybackUser(QString cameraId) { addUser(m_playbackUsers, cameraId); }
void Device::RemovePlaybackUser(QString cameraId) { removeUser(m_playbackUsers, cameraId); }

void Device::addUser(QMap<QString, QString> &users, const QString &cameraId)
{
    QMutexLocker lock(&m_userLock);
    // The key is also the value. Adding a key that is already present keeps one entry but still
    // counts a use.
    users.insert(cameraId, cameraId);
    ++m_uses;
}

void Device::removeUser(QMap<QString, QString> &users, const QString &cameraId)
{
    QMutexLocker lock(&m_userLock);
    // An unknown key does nothing, so removing the same user twice cannot start a second close.
    if (!users.remove(cameraId))
        return;
    const bool lastUser = m_liveUsers.isEmpty() && m_playbackUsers.isEmpty();
    // Unlocked first because lastUserLeft locks m_userLock itself and may call CloseDevice.
    lock.unlock();
    if (lastUser)
        lastUserLeft();
}

void Device::setGracePeriod(int ms)
{
    m_graceMs = ms;
}

// Users may leave on any thread; the grace is counted on the session's own. A user who
// comes meanwhile keeps the session, which then closes with its next last user.
void Device::lastUserLeft()
{
    const int graceMs = m_graceMs;
    if (graceMs <= 0) {
        CloseDevice();
        return;
    }
    QMutexLocker lock(&m_userLock);
    // For example, uses is 5 when the timer is set. A user added meanwhile makes it 6, so
    // unusedSince fails even if that user has left again.
    const quint64 uses = m_uses;
    lock.unlock();
    // Posted so the timer is created on this object's thread, whatever thread the user left on.
    QueuedCall::post(this, [this, graceMs, uses] {
        QTimer::singleShot(graceMs, this, [this, uses] {
            if (unusedSince(uses))
                CloseDevice();
        });
    });
}

bool Device::unusedSince(quint64 uses)
{
    QMutexLocker lock(&m_userLock);
    return m_uses == uses && m_liveUsers.isEmpty() && m_playbackUsers.isEmpty();
}

void Device::clearUsers()
{
    QMutexLocker lock(&m_userLock);
    m_liveUsers.clear();
    m_playbackUsers.clear();
}

void Device::beginLease()
{
    m_lease = LoginLease::create();
}

std::function<void()> Device::underLease(std::function<void()> request) const
{
    if (!request || !m_lease)
        return {};
    // The captured lease decides at send time whether the login still holds; once takeLease has
    // run, new requests come back empty.
    return [lease = m_lease, request = std::move(request)] { lease->runWhileValid(request); };
}

std::shared_ptr<LoginLease> Device::takeLease()
{
    // Leaves m_lease null, so underLease returns empty requests from then on.
    return std::exchange(m_lease, nullptr);
}

void Device::runReleaseCallback()
{
    if (m_release)
        m_release();
}

} // namespace Talvenix
