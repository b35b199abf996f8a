#pragma once

#include <QList>
#include <QString>
#include <QVideoFrame>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class QQuickWindow;
class QVideoSink;

// Pictures that reached the panes' sinks, and those of them a rendered frame of the
// window carried (one replaced before the next frame was never seen); with the stand-ins'
// arrival stamps (NORVALE_SDK_ARRIVAL_STAMPS) also how long each took from its packet's
// arrival to the sink.
class PictureCounter
{
public:
    PictureCounter(QQuickWindow *window, const QList<QVideoSink *> &sinks);

    long received() const;
    // Read on the GUI thread while the render loop is basic (QSG_RENDER_LOOP=basic).
    long shown() const;
    // Panes that received no picture at all.
    int silentPanes() const;
    // Milliseconds from arrival to sink of every stamped picture so far, sorted.
    std::vector<double> latencies() const;
    long frames() const { return m_frames; }
    // Lines of what was sent, received and shown per second over `elapsed` seconds.
    QString summary(double elapsed, int sentPerSecond) const;

private:
    struct PaneCount
    {
        std::atomic<long> received{0};
        std::atomic<bool> fresh{false};
        long shown = 0;
        mutable std::mutex lock;
        std::vector<uint32_t> latencies;

        void note(const QVideoFrame &frame);
    };

    std::vector<std::unique_ptr<PaneCount>> m_panes;
    long m_frames = 0;
};
