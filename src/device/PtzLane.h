#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Talvenix {

// The PTZ requests of one pane, sent one after another on a thread of the lane's own:
// each waits on the recorder (up to the connect time when it is silent), which the GUI
// thread must never do, and a release never overtakes its press. The lane outlives its
// pane while requests are left: a stop sent as the pane closes still goes out.
class PtzLane : public std::enable_shared_from_this<PtzLane>
{
public:
    static std::shared_ptr<PtzLane> create();

    // Queues a request (a vendor call bound to its login and channel); an empty one is
    // ignored.
    void post(std::function<void()> request);

private:
    PtzLane() = default;
    void drain();

    std::mutex m_lock;
    std::deque<std::function<void()>> m_requests;
    bool m_draining = false;
};

} // namespace Talvenix
