#pragma once

#include "device/connectResult.h"
#include "device/EntityDevice.h"
#include "device/LoginLease.h"

#include <QMap>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

namespace Talvenix {

// One logged-in session with a recorder, shared by all live and playback channels of
// it. Users count by key (each player and each record search a key of its own); the
// last one to leave closes the session, at once or after its grace period. Logouts wait on the recorder, so they run on
// threads of their own (SessionEnding).
class Device : public QObject, public std::enable_shared_from_this<Device>
{
    Q_OBJECT
public:
    using OpenCallback = std::function<void(bool, const connectResult &)>;
    using ReleaseCallback = std::function<void()>;

    explicit Device(const EntityDevice &entity);
    ~Device() override;

    bool isLogin = false;
    int64_t lUserID = -1;
    const QString nvrId;
    const EntityDevice entity;
    const qint32 devicetype;

Q_SIGNALS:
    void LoginResult(bool isLogin, int64_t lUserID, QString msg = QString());

public Q_SLOTS:
    // Starts the login; the outcome reaches the callback later, on this object's thread.
    virtual void OpenDevice(const OpenCallback &callback, int waitSeconds);
    virtual void SetReleaseCallback(ReleaseCallback callback);
    virtual void CloseDevice();
    virtual void PtzControl(int direction, int action, int speed, int channel);
    virtual void PtzPreset(int presetIndex, int action, int channel);
    virtual void PtzCruise(int cruiseIndex, int action, int channel);
    virtual void AddLiveUser(QString cameraId);
    // The PTZ request PtzControl sends, bound to the current login and ready to be sent
    // from any thread (it waits on the recorder); empty while there is no login.
    virtual std::function<void()> ptzRequest(int direction, int action, int speed, int channel) const;
    virtual void RemoveLiveUser(QString cameraId);
    virtual void AddPlaybackUser(QString cameraId);
    virtual void RemovePlaybackUser(QString cameraId);

public:
    // A new login number is in force; requests bound to it may go out until it ends.
    void beginLease();
    // How long the session stays logged in once its last user has left, for the next pane
    // of the recorder to play without a login of its own; 0 closes it with its last user.
    void setGracePeriod(int ms);

protected:
    // `request`, sent only while the login it is bound to lasts.
    std::function<void()> underLease(std::function<void()> request) const;
    // The current login's lease, for the logout to end before it logs out.
    std::shared_ptr<LoginLease> takeLease();
    // Empties both user sets; the vendor sessions call it when they close.
    void clearUsers();
    void runReleaseCallback();

private:
    void addUser(QMap<QString, QString> &users, const QString &cameraId);
    void removeUser(QMap<QString, QString> &users, const QString &cameraId);
    void lastUserLeft();
    // Whether nobody has used the session since it had had `uses` users.
    bool unusedSince(quint64 uses);

    // Both vendors keep their users alike, so the bookkeeping lives here once.
    QMutex m_userLock;
    QMap<QString, QString> m_liveUsers;
    QMap<QString, QString> m_playbackUsers;
    quint64 m_uses = 0;
    std::atomic<int> m_graceMs{0};
    ReleaseCallback m_release;
    std::shared_ptr<LoginLease> m_lease;
};

} // namespace Talvenix
