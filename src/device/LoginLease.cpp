/*
 * Gates requests on a login's validity: runWhileValid counts each request going out under the
 * lock, and end marks the lease invalid, then waits a bounded time for that count to reach zero.
 */
#include "device/LoginLease.h"

namespace Talvenix {

std::shared_ptr<LoginLease> LoginLease::create()
{
    return std::shared_ptr<LoginLease>(new LoginLease);
}

bool LoginLease::runWhileValid(const std::function<void()> &request)
{
    {
        std::lock_guard lock(m_lock);
        if (!m_valid)
            return false;
        ++m_goingOut;
    }
    // Runs outside the lock, so requests of several panes go out side by side and end can refuse
    // new ones meanwhile.
    request();
    {
        std::lock_guard lock(m_lock);
        --m_goingOut;
    }
    m_idle.notify_all();
    return true;
}

void LoginLease::end(std::chrono::milliseconds patience)
{
    std::unique_lock lock(m_lock);
    m_valid = false;
    m_idle.wait_for(lock, patience, [this] { return m_goingOut == 0; });
}

} // namespace Talvenix
