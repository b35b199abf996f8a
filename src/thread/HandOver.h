#pragma once

#include <QDeadlineTimer>

class QThread;

// What the thread sanitizer is told about hand-overs it cannot see by itself: Qt's
// event queue and a QThread's end are ordered by locks of a Qt that is not built for
// it. A release on one thread and an acquire of the same address on another order
// everything the first thread did before with everything the second does after.
// Both are nothing in every other build.
namespace HandOver {

void release(const void *address) noexcept;
void acquire(const void *address) noexcept;

// A thread's end as a hand-over: all that `thread` did until it finished comes before
// what the thread that joins it does afterwards. watchEnd before the thread starts;
// join waits for the end as QThread::wait does and tells whether it came.
void watchEnd(QThread *thread);
bool join(QThread *thread, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

// Qt keeps the events posted to a thread in a list that grows under a lock of its own.
// In the thread-sanitizer build every queued call of ours is posted while one of
// these lives (one lock for all), so that threads posting at once meet visibly, and
// every thread takes that lock for a moment before it handles an event, so that it
// meets the posting of the event too; in every other build it is nothing.
class PostingScope
{
public:
    PostingScope();
    ~PostingScope();
    PostingScope(const PostingScope &) = delete;
    PostingScope &operator=(const PostingScope &) = delete;
};

// Our handling, on this thread, of what Qt Multimedia builds on PulseAudio's event
// thread and hands over under a lock of its own: audio devices, their names, the
// streams opened on them. No frame of Qt's on that side can be named in a suppression,
// so while one of these lives the thread sanitizer does not record this thread's
// accesses. It spans only the statements that create, copy or let go of those objects.
class AudioDeviceScope
{
public:
    AudioDeviceScope() noexcept;
    ~AudioDeviceScope();
    AudioDeviceScope(const AudioDeviceScope &) = delete;
    AudioDeviceScope &operator=(const AudioDeviceScope &) = delete;
};

} // namespace HandOver
