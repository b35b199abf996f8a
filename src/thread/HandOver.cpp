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

namespace {

// Qt's HTTP engine ("QNetworkAccessManager thread") and the QML engine's type loader
// ("QQmlThread") run on threads of their own that run no code of ours: our request
// tasks talk to the first only through Qt's replies, which live on the task's thread,
// and Qt hands its objects and buffers across under locks of its own. None of their
// frames has a name that a suppression could hold, so the sanitizer does not record
// those threads' accesses, from their first event to their end.
bool runsOnlyQt(const QThread *thread)
{
    const QString name = thread->objectName();
    return name == QLatin1String("QNetworkAccessManager thread") || name == QLatin1String("QQmlThread");
}

// Ends with the thread itself, after Qt's last deletions on it (which follow its
// `finished` signal); the sanitizer wants every look-away ended before the thread ends.
class LookingAway
{
public:
    ~LookingAway()
    {
        if (m_active)
            __tsan_ignore_thread_end();
    }
    void begin()
    {
        m_active = true;
        __tsan_ignore_thread_begin();
    }
    bool active() const { return m_active; }

private:
    bool m_active = false;
};

// Every event, on the thread that receives it, before any filter sees it: the thread
// meets the postings that have finished (they hold the lock until then), so an event
// that Qt built on the posting thread is seen after it was built.
bool beforeEachEvent(void **)
{
    {
        const std::lock_guard meetPostings(g_posting);
    }
    thread_local LookingAway lookingAway;
    if (!lookingAway.active() && runsOnlyQt(QThread::currentThread()))
        lookingAway.begin();
    return false;
}

// Before any thread of Qt's starts.
const bool g_beforeEachEvent = QInternal::registerCallback(QInternal::EventNotifyCallback, beforeEachEvent);

} // namespace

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
