#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace Talvenix {

// The life of one login number, as requests sent from other threads see it. A request
// bound to a login may wait in a pane's lane while the session logs out; the library may
// then hand the same number to another login, and the request would reach a stranger's
// camera. The logout ends the lease first: a request already going out finishes before
// the logout starts, and none goes out after it.
class LoginLease
{
public:
    static std::shared_ptr<LoginLease> create();

    // Runs `request` unless the lease has ended, holding the lease meanwhile; true when
    // it ran.
    bool runWhileValid(const std::function<void()> &request);
    // Waits for a request still going out, then refuses all later ones.
    void end();

private:
    LoginLease() = default;

    std::mutex m_lock;
    bool m_valid = true;
};

} // namespace Talvenix
