#pragma once

#include "device/Device.h"

#include <QObject>

#include <atomic>
#include <memory>

namespace Talvenix {

// The process-wide registry of recorder sessions: one per recorder id, created on the
// first request and forgotten when it closes or its login fails.
class WorkDevice : public QObject
{
    Q_OBJECT
public:
    static WorkDevice *GetInstance();

    // The shared session of the recorder, logging in if it is new; empty for a vendor
    // type the program does not know.
    std::shared_ptr<Device> GetDevice(EntityDevice entity);
    // A recorder the program expects to play within the grace period (a tour's next
    // screen): its login starts now, and the session waits out the grace for its first
    // user. Nothing while there is no grace, nor for a make without sessions.
    Q_INVOKABLE void warmUp(const QString &nvrId, int devicetype, const QString &ip, int port, const QString &username,
                            const QString &password);
    // At exit: closes every session still registered, those in their grace period too
    // (their logouts run on threads of their own, see SessionEnding).
    void CloseAll();

    // What the program gives sessions: a pane that changes camera, a tour's next screen, a
    // replay's day or minute chosen again find the recorder's login still there.
    static constexpr int kProgramGraceMs = 10000;
    // The grace period of sessions made from now on (see Device::setGracePeriod); 0 until set.
    void setGracePeriod(int ms);

private:
    WorkDevice() = default;

    std::atomic<int> m_graceMs{0};
};

} // namespace Talvenix
