#pragma once

#include "device/Device.h"

#include <QObject>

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
    // At exit: closes every session still registered (their logouts run on threads of
    // their own, see SessionEnding).
    void CloseAll();

private:
    WorkDevice() = default;
};

} // namespace Talvenix
