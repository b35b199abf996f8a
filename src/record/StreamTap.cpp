#include "record/StreamTap.h"

#include <utility>

namespace Talvenix {

void StreamTap::setRecording(std::shared_ptr<RecordingJob> job)
{
    std::lock_guard lock(m_lock);
    m_job = std::move(job);
}

// Fed outside the lock: a feed still running when the recording changes reaches the old
// job, which takes nothing once it has ended.
void StreamTap::feed(const char *bytes, qsizetype size)
{
    if (const auto current = job())
        current->feed(bytes, size);
}

void StreamTap::feed(AccessUnit unit)
{
    if (const auto current = job())
        current->feed(std::move(unit));
}

bool StreamTap::recording() const
{
    return job() != nullptr;
}

std::shared_ptr<RecordingJob> StreamTap::job() const
{
    std::lock_guard lock(m_lock);
    return m_job;
}

} // namespace Talvenix
