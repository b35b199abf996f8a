#include "thread/HandOver.h"

#include <QThread>

#include <mutex>

#if defined(__SANITIZE_THREAD__)
#define NORVALE_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define NORVALE_TSAN 1
#endif
#endif

#ifdef NORVALE_TSAN
#include <sanitizer/tsan_interface.h>

extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();

namespace HandOver {

namespace {
std::mutex g_posting;
} // namespace

PostingScope::PostingScope()
{
    g_posting.lock();
}

PostingScope::~PostingScope()
{
    g_posting.unlock();
}

AudioDeviceScope::AudioDeviceScope() noexcept
{
    __tsan_ignore_thread_begin();
}

AudioDeviceScope::~AudioDeviceScope()
{
    __tsan_ignore_thread_end();
}

void release(const void *address) noexcept
{
    __tsan_release(const_cast<void *>(address));
}

void acquire(const void *address) noexcept
{
    __tsan_acquire(const_cast<void *>(address));
}

} // namespace HandOver
#else
namespace HandOver {

PostingScope::PostingScope() = default;
PostingScope::~PostingScope() = default;
AudioDeviceScope::AudioDeviceScope() noexcept = default;
AudioDeviceScope::~AudioDeviceScope() = default;

void release(const void *) noexcept {}
void acquire(const void *) noexcept {}

} // namespace HandOver
#endif

namespace HandOver {

// finished is emitted on the ending thread itself, after everything it ran.
void watchEnd(QThread *thread)
{
    QObject::connect(thread, &QThread::finished, thread, [thread] { release(thread); }, Qt::DirectConnection);
}

bool join(QThread *thread, QDeadlineTimer deadline)
{
    const bool ended = thread->wait(deadline);
    if (ended)
        acquire(thread);
    return ended;
}

} // namespace HandOver
