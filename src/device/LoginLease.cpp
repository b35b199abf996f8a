#include "device/LoginLease.h"

namespace Talvenix {

std::shared_ptr<LoginLease> LoginLease::create()
{
    return std::shared_ptr<LoginLease>(new LoginLease);
}

bool LoginLease::runWhileValid(const std::function<void()> &request)
{
    std::lock_guard lock(m_lock);
    if (!m_valid)
        return false;
    request();
    return true;
}

void LoginLease::end()
{
    std::lock_guard lock(m_lock);
    m_valid = false;
}

} // namespace Talvenix
