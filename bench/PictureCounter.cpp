/*
 * Counts, per pane, the pictures its sink receives and how many of them a rendered window frame
 * carried, and gathers arrival-to-sink latencies from the stamps PictureStamp reads from frames.
 * Each sink's direct-connected handler runs on the thread that fills it and calls
 * PaneCount::note(). note() bumps received, sets fresh and appends a latency under the pane's
 * mutex. The window's afterRendering handler counts frames and turns each pane's fresh flag into
 * one shown picture, so several pictures that replace one another within one frame count once. The
 * readers sum these counts for summary().
 */
#include "PictureCounter.h"

#include "PictureStamp.h"

#include <QQuickWindow>
#include <QVideoSink>

#include <algorithm>
#include <chrono>

namespace {

uint64_t steadyMicroseconds()
{
    // Microseconds since steady_clock's epoch; note() subtracts a frame's stamp from this value.
    return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

} // namespace

void PictureCounter::PaneCount::note(const QVideoFrame &frame)
{
    const uint64_t arrival = PictureStamp::of(frame);
    const uint64_t now = steadyMicroseconds();
    ++received;
    fresh = true;
    // A stamp of 0 marks an unstamped picture, and a stamp later than now is skipped, so the
    // unsigned difference cannot wrap.
    if (arrival > 0 && arrival <= now) {
        std::lock_guard<std::mutex> guard(lock);
        // Capped to fit in uint32_t microseconds, about 71 minutes.
        latencies.push_back(uint32_t(std::min<uint64_t>(now - arrival, UINT32_MAX)));
    }
}

PictureCounter::PictureCounter(QQuickWindow *window, const QList<QVideoSink *> &sinks)
{
    for (QVideoSink *sink : sinks) {
        auto count = std::make_unique<PaneCount>();
        PaneCount *raw = count.get();
        // The frame worker sets pictures from its own thread.
        QObject::connect(sink, &QVideoSink::videoFrameChanged, sink,
                         [raw](const QVideoFrame &frame) { raw->note(frame); }, Qt::DirectConnection);
        m_panes.push_back(std::move(count));
    }
    QObject::connect(window, &QQuickWindow::afterRendering, window, [this] {
        ++m_frames;
        for (auto &pane : m_panes) {
            // Reads and clears in one step, so a picture set after the exchange is left for the
            // next frame instead of being cleared unseen.
            if (pane->fresh.exchange(false))
                ++pane->shown;
        }
    }, Qt::DirectConnection);
}

long PictureCounter::received() const
{
    long sum = 0;
    for (const auto &pane : m_panes)
        sum += pane->received;
    return sum;
}

long PictureCounter::shown() const
{
    long sum = 0;
    for (const auto &pane : m_panes)
        sum += pane->shown;
    return sum;
}

int PictureCounter::silentPanes() const
{
    return int(std::count_if(m_panes.begin(), m_panes.end(), [](const auto &pane) { return pane->received == 0; }));
}

std::vector<double> PictureCounter::latencies() const
{
    std::vector<double> all;
    for (const auto &pane : m_panes) {
        std::lock_guard<std::mutex> guard(pane->lock);
        for (const uint32_t micros : pane->latencies)
            all.push_back(micros / 1000.0);
    }
    std::sort(all.begin(), all.end());
    return all;
}

QString PictureCounter::summary(double elapsed, int sentPerSecond) const
{
    // Rates per second over `elapsed`, which is in seconds and has to be above 0.
    const double receivedRate = double(received()) / elapsed;
    const double shownRate = double(shown()) / elapsed;
    return QStringLiteral("  pictures sent: %1 /s\n"
                          "  pictures received by the panes' sinks: %2 /s (%3 panes received none)\n"
                          "  pictures shown: %4 /s (%5 % of those received), in %6 window frames /s\n")
        .arg(sentPerSecond)
        .arg(receivedRate, 0, 'f', 1)
        .arg(silentPanes())
        .arg(shownRate, 0, 'f', 1)
        .arg(receivedRate > 0 ? 100.0 * shownRate / receivedRate : 0.0, 0, 'f', 1)
        .arg(double(m_frames) / elapsed, 0, 'f', 1);
}
