#pragma once

#include <dhnetsdk.h>

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

namespace Talvenix {

// A Dahua live stream opened on a thread of its own. Opening connects to the recorder,
// and while the recorder is away that waits up to the library's connect time, which the
// GUI thread must never do. The outcome reaches the owner as a call queued to it; an
// owner that abandons the opening first leaves a stream that opens late to be stopped
// here, so no handle outlives both.
class DHRealPlayOpening : public std::enable_shared_from_this<DHRealPlayOpening>
{
public:
    // On the owner's thread: the handle (0 when refused) and the library's error code
    // without its top bit.
    using Outcome = std::function<void(LLONG handle, int error)>;

    static std::shared_ptr<DHRealPlayOpening> start(QObject *owner, LLONG loginHandle, int channel, Outcome outcome);
    // On the owner's thread, before the owner is destroyed: the outcome is not delivered
    // any more, and a stream that opened meanwhile is stopped.
    void abandon();

private:
    DHRealPlayOpening(QObject *owner, Outcome outcome);
    void run(LLONG loginHandle, int channel);
    void deliver(int error);

    QObject *const m_owner;
    const Outcome m_outcome;
    std::mutex m_lock;
    bool m_abandoned = false;
    LLONG m_handle = 0; // opened and not yet handed to the owner
};

} // namespace Talvenix
