#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace Talvenix {

// The life of one login number, as requests sent from other threads see it. A request
// bound to a login may wait in a pane's lane while the session logs out; the library may
// then hand the same number to another login, and the request would reach a stranger's
// camera. The logout ends the lease first: none goes out after it, and one that has just
// gone out gets the moment the library needs to look its number up.
class LoginLease
{
public:
    // The library looks a login number up as a call begins; past this a request going out
    // waits only on the recorder's reply, which a silent recorder holds for the whole
    // connect time.
    static constexpr std::chrono::milliseconds kLookUpTime{200};

    static std::shared_ptr<LoginLease> create();

    // Runs `request` unless the lease has ended; true when it ran. Requests of several
    // panes go out side by side.
    bool runWhileValid(const std::function<void()> &request);
    // Refuses all later requests, then waits for those going out, for at most `patience`.
    void end(std::chrono::milliseconds patience = kLookUpTime);

private:
    LoginLease() = default;

    std::mutex m_lock;
    std::condition_variable m_idle;
    bool m_valid = true;
    int m_goingOut = 0;
};

} // namespace Talvenix
