#include "device/PtzLane.h"

#include <thread>

namespace Talvenix {

std::shared_ptr<PtzLane> PtzLane::create()
{
    return std::shared_ptr<PtzLane>(new PtzLane);
}

void PtzLane::post(std::function<void()> request)
{
    if (!request)
        return;
    std::lock_guard lock(m_lock);
    m_requests.push_back(std::move(request));
    if (m_draining)
        return;
    m_draining = true;
    // Detached: a pane that goes does not wait for its last requests; the thread keeps
    // the lane until the queue is empty.
    std::thread([self = shared_from_this()] { self->drain(); }).detach();
}

void PtzLane::drain()
{
    for (;;) {
        std::function<void()> request;
        {
            std::lock_guard lock(m_lock);
            if (m_requests.empty()) {
                m_draining = false;
                return;
            }
            request = std::move(m_requests.front());
            m_requests.pop_front();
        }
        request();
    }
}

} // namespace Talvenix
