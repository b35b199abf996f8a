#pragma once

#include <QList>
#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QQuickWindow;
class QVideoFrame;
class QVideoSink;

// Times one wait a user feels: from the moment it is armed (the user's act) to the first
// picture in every watched pane's sink, and to the first window frame drawn after the last
// of them had arrived. The window must be drawn on the GUI thread (QSG_RENDER_LOOP=basic).
class LatencyProbe
{
public:
    using Clock = std::chrono::steady_clock;
    // Whether a picture is the one awaited (a replay's picture at its new speed, say); run
    // on the thread that fills the sink, for one sink's pictures in their order.
    using Awaited = std::function<bool(const QVideoFrame &)>;

    explicit LatencyProbe(QQuickWindow *window);
    ~LatencyProbe();

    // Forgets what came before; from now on (or from `since`) the sinks' next valid
    // pictures count, or only those `awaited` takes.
    void arm(const QList<QVideoSink *> &sinks, const Awaited &awaited = {});
    void arm(const QList<QVideoSink *> &sinks, Clock::time_point since, const Awaited &awaited = {});
    // Only these of the armed sinks are waited for (a pane whose camera cannot play).
    void expectOnly(const QList<QVideoSink *> &sinks);
    void disarm();
    // Waits (running the event loop) until a drawn frame showed every sink's picture; false
    // after `timeoutMs`.
    bool waitForDrawn(int timeoutMs);
    // Milliseconds from arming; -1 for what did not happen.
    double sinkMs() const;
    double drawnMs() const;
    Clock::time_point armedAt() const { return m_armedAt; }

private:
    struct Watch;

    void synchronizing();
    void swapped();
    bool allArrived() const;
    double since(int64_t at) const;

    QQuickWindow *const m_window;
    Clock::time_point m_armedAt;
    std::vector<std::unique_ptr<Watch>> m_watches;
    bool m_syncedAfterAll = false;
    int64_t m_drawnAt = 0;
    QMetaObject::Connection m_sync;
    QMetaObject::Connection m_swap;
};
