#pragma once

#include "thread/QueuedCall.h"

#include <functional>
#include <mutex>

// How work on a pool thread reports to the object that started it, when that object may
// go first: through this link rather than through the object itself. The object cuts the
// link when it goes, so work still running then finishes as an orphan whose reports fall
// on the floor; a report already queued is dropped by Qt together with the object.
template <class Receiver>
class ReportLink
{
public:
    explicit ReportLink(Receiver *receiver) : m_receiver(receiver) {}

    void cut()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_receiver = nullptr;
    }

    void post(std::function<void(Receiver &)> call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_receiver)
            return;
        Receiver *receiver = m_receiver;
        QueuedCall::post(receiver, [receiver, call = std::move(call)] { call(*receiver); });
    }

private:
    std::mutex m_mutex;
    Receiver *m_receiver;
};
