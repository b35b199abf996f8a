/*
 * Measures how long after arming each watched video sink first gets an accepted picture, and how
 * long until the window swaps the first frame whose synchronisation began after all of them had
 * arrived. arm() gives every sink a Watch whose direct-connected handler stamps the first accepted
 * picture on the thread that fills that sink. The window's beforeSynchronizing and frameSwapped
 * handlers turn those stamps into m_syncedAfterAll and then m_drawnAt. waitForDrawn() runs an
 * event loop until m_drawnAt is set or the time-out from m_armedAt passes, and sinkMs() and
 * drawnMs() convert stored ticks to milliseconds from arming.
 */
#include "LatencyProbe.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace {

int64_t ticksNow()
{
    // Ticks of the same clock as m_armedAt, kept as a plain integer so they fit in std::atomic;
    // since() turns them back through Clock::duration.
    return LatencyProbe::Clock::now().time_since_epoch().count();
}

} // namespace

// A sink gets its pictures on the frame worker's thread: the first one's time is kept there.
struct LatencyProbe::Watch
{
    QVideoSink *sink = nullptr;
    // Cleared by expectOnly() for sinks not waited for; allArrived() and sinkMs() skip those.
    bool expected = true;
    // Tick of the first accepted picture, 0 while none; written on the sink's thread and read on
    // the GUI thread, hence atomic.
    std::atomic<int64_t> firstAt{0};
    QMetaObject::Connection connection;
};

LatencyProbe::LatencyProbe(QQuickWindow *window)
    : m_window(window)
{
    // Direct connections run the handlers on the thread that synchronises and swaps, which with
    // the basic render loop is the GUI thread that also reads m_syncedAfterAll and m_drawnAt.
    m_sync = QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [this] { synchronizing(); },
                              Qt::DirectConnection);
    m_swap = QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { swapped(); },
                              Qt::DirectConnection);
}

LatencyProbe::~LatencyProbe()
{
    // Disconnects every sink first, so no picture callback can reach a Watch as it is destroyed.
    disarm();
    QObject::disconnect(m_sync);
    QObject::disconnect(m_swap);
}

void LatencyProbe::arm(const QList<QVideoSink *> &sinks, const Awaited &awaited)
{
    arm(sinks, Clock::now(), awaited);
}

// A sink that already holds a picture when it is armed late got it just now, at the latest.
void LatencyProbe::arm(const QList<QVideoSink *> &sinks, Clock::time_point since, const Awaited &awaited)
{
    // Drops the earlier watches and drawn state, so a previous wait's pictures cannot count for
    // this one.
    disarm();
    m_armedAt = since;
    // More than 1 ms between `since` and now means a sink may already have been filled; for
    // example, with `since` 5 ms ago, a sink already holding an accepted picture is stamped now.
    const bool late = Clock::now() - since > std::chrono::milliseconds(1);
    for (QVideoSink *sink : sinks) {
        auto watch = std::make_unique<Watch>();
        // The handler keeps this raw pointer; the Watch stays in m_watches until disarm() has
        // disconnected it.
        Watch *raw = watch.get();
        raw->sink = sink;
        if (late && sink->videoFrame().isValid() && (!awaited || awaited(sink->videoFrame())))
            raw->firstAt = ticksNow();
        watch->connection = QObject::connect(
            sink, &QVideoSink::videoFrameChanged, sink,
            [raw, awaited](const QVideoFrame &frame) {
                // A pane empties its sink as it lets its previous camera go: what came
                // before that was the previous camera's picture, not the awaited one.
                if (!frame.isValid()) {
                    // After the reset, the next valid picture counts again even if one had been
                    // stamped before.
                    raw->firstAt = 0;
                    return;
                }
                // The first accepted picture keeps its time; rejected pictures never stamp.
                if (raw->firstAt > 0 || (awaited && !awaited(frame)))
                    return;
                int64_t none = 0;
                // Writes only while firstAt is still 0.
                raw->firstAt.compare_exchange_strong(none, ticksNow());
            },
            Qt::DirectConnection);
        m_watches.push_back(std::move(watch));
    }
}

void LatencyProbe::expectOnly(const QList<QVideoSink *> &sinks)
{
    // An empty list leaves no expected sink, and allArrived() then stays false.
    for (const auto &watch : m_watches)
        watch->expected = sinks.contains(watch->sink);
}

void LatencyProbe::disarm()
{
    for (const auto &watch : m_watches)
        QObject::disconnect(watch->connection);
    m_watches.clear();
    // Together with clearing the watches, this lets synchronizing() and swapped() start again from
    // nothing.
    m_syncedAfterAll = false;
    m_drawnAt = 0;
}

bool LatencyProbe::allArrived() const
{
    // Needs at least one expected sink, so a probe with no watches never counts as arrived.
    return std::any_of(m_watches.begin(), m_watches.end(), [](const auto &watch) { return watch->expected; })
           && std::all_of(m_watches.begin(), m_watches.end(),
                          [](const auto &watch) { return !watch->expected || watch->firstAt > 0; });
}

// A frame whose synchronisation began after the last picture had arrived carries it.
void LatencyProbe::synchronizing()
{
    // Re-evaluated at every synchronisation until a frame is drawn, so a picture reset to 0 before
    // the swap clears the flag again.
    if (m_drawnAt == 0)
        m_syncedAfterAll = allArrived();
}

void LatencyProbe::swapped()
{
    // Only the first swap after such a synchronisation is stamped.
    if (m_syncedAfterAll && m_drawnAt == 0)
        m_drawnAt = ticksNow();
}

bool LatencyProbe::waitForDrawn(int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The time-out counts from m_armedAt, not from this call: armed 800 ms ago with timeoutMs
        // 1000 leaves about 200 ms.
        if (m_drawnAt > 0 || Clock::now() - m_armedAt > std::chrono::milliseconds(timeoutMs))
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    return m_drawnAt > 0;
}

double LatencyProbe::since(int64_t at) const
{
    // Zero is the unrecorded value and comes back as -1.
    if (at <= 0)
        return -1;
    return std::chrono::duration<double, std::milli>(Clock::duration(at) - m_armedAt.time_since_epoch()).count();
}

double LatencyProbe::sinkMs() const
{
    if (!allArrived())
        return -1;
    // The wait ends with the slowest expected sink: first pictures at 120 and 340 ms give 340.
    int64_t last = 0;
    for (const auto &watch : m_watches) {
        if (watch->expected)
            last = std::max<int64_t>(last, watch->firstAt);
    }
    return since(last);
}

double LatencyProbe::drawnMs() const
{
    return since(m_drawnAt);
}
