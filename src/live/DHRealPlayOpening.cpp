#include "live/DHRealPlayOpening.h"

#include "thread/QueuedCall.h"
#include "vendor/DHNetSdk.h"

#include <thread>

namespace Talvenix {

DHRealPlayOpening::DHRealPlayOpening(QObject *owner, Outcome outcome)
    : m_owner(owner)
    , m_outcome(std::move(outcome))
{
}

std::shared_ptr<DHRealPlayOpening> DHRealPlayOpening::start(QObject *owner, LLONG loginHandle, int channel,
                                                            Outcome outcome)
{
    const std::shared_ptr<DHRealPlayOpening> opening(new DHRealPlayOpening(owner, std::move(outcome)));
    // Detached: an abandoned opening must not hold its owner's thread until the recorder
    // answers; the thread keeps the opening alive by itself.
    std::thread([opening, loginHandle, channel] { opening->run(loginHandle, channel); }).detach();
    return opening;
}

void DHRealPlayOpening::run(LLONG loginHandle, int channel)
{
    const DHNetSdk &sdk = DHNetSdk::instance();
    const LLONG handle = sdk.realPlay(loginHandle, channel, nullptr, 0);
    const int error = handle == 0 ? int(sdk.lastError() & 0x7FFFFFFF) : 0;
    std::unique_lock lock(m_lock);
    if (m_abandoned) {
        lock.unlock();
        if (handle != 0)
            sdk.stopRealPlay(handle);
        return;
    }
    m_handle = handle;
    // Posted under the lock: the owner abandons under it before it is destroyed, so the
    // owner is alive while the call is queued to it.
    QueuedCall::post(m_owner, [self = shared_from_this(), error] { self->deliver(error); });
}

void DHRealPlayOpening::deliver(int error)
{
    LLONG handle = 0;
    {
        std::lock_guard lock(m_lock);
        if (m_abandoned)
            return;
        m_abandoned = true;
        handle = std::exchange(m_handle, 0);
    }
    m_outcome(handle, error);
}

void DHRealPlayOpening::abandon()
{
    LLONG handle = 0;
    {
        std::lock_guard lock(m_lock);
        m_abandoned = true;
        handle = std::exchange(m_handle, 0);
    }
    if (handle != 0)
        DHNetSdk::instance().stopRealPlay(handle);
}

} // namespace Talvenix
