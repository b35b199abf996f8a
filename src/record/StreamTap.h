#pragma once

#include "record/RecordingJob.h"

#include <memory>
#include <mutex>

namespace Talvenix {

// Where a live stream's pictures go besides the screen: the pane's recording, while there
// is one. The stream's threads hold it as long as they feed it, so a feed may outlast the
// channel that set the recording.
class StreamTap
{
public:
    // Any thread; none stops the tap.
    void setRecording(std::shared_ptr<RecordingJob> job);
    // On the stream's thread: the bytes as the network libraries hand them on.
    void feed(const char *bytes, qsizetype size);
    // On the stream's thread: a picture already taken out of its stream.
    void feed(AccessUnit unit);
    bool recording() const;

private:
    std::shared_ptr<RecordingJob> job() const;

    mutable std::mutex m_lock;
    std::shared_ptr<RecordingJob> m_job;
};

} // namespace Talvenix
