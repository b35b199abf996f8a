#include "LiveSoak.h"

#include <QVideoSink>

#include <atomic>
#include <memory>
#include <vector>

namespace {

const QStringList kPages{"live", "playback", "tour"};

// Sinks that received a picture since the watch began. Sinks are fed on the frame
// workers' threads.
class PictureWatch
{
public:
    explicit PictureWatch(const QList<QVideoSink *> &sinks)
    {
        for (QVideoSink *sink : sinks) {
            auto seen = std::make_unique<std::atomic<bool>>(false);
            std::atomic<bool> *raw = seen.get();
            QObject::connect(sink, &QVideoSink::videoFrameChanged, &m_context, [raw] { *raw = true; },
                             Qt::DirectConnection);
            m_seen.push_back(std::move(seen));
        }
    }

    int seen() const
    {
        int count = 0;
        for (const auto &sink : m_seen)
            count += sink->load() ? 1 : 0;
        return count;
    }

private:
    std::vector<std::unique_ptr<std::atomic<bool>>> m_seen;
    // Declared last: its connections end before the flags go.
    QObject m_context;
};

} // namespace

LiveSoak::LiveSoak(LivePageHost &host)
    : m_host(host)
{
}

bool LiveSoak::playAndClose(int panes)
{
    if (!m_host.showPage(kPages.at(0)))
        return false;
    m_page = 0;
    const QList<QVideoSink *> sinks = m_host.sinks().mid(0, panes);
    PictureWatch watch(sinks);
    m_host.play(panes);
    bool all = false;
    for (int waited = 0; waited < 30000 && !all; waited += 50) {
        LivePageHost::waitFor(50);
        all = watch.seen() == sinks.size();
    }
    m_host.stopAll();
    return all;
}

bool LiveSoak::changePage()
{
    m_page = (m_page + 1) % int(kPages.size());
    return m_host.showPage(kPages.at(m_page));
}

LiveSoak::Figures LiveSoak::settle()
{
    // Every page holds what its own panes need (Qt's video outputs keep threads of their
    // own), so the figures are always read on a fresh live page.
    m_page = 0;
    m_host.showPage(kPages.at(0));
    for (int waited = 0; waited < 20000 && stubCounts().total() > 0; waited += 50)
        LivePageHost::waitFor(50);
    // Objects handed to deleteLater and queued calls go first.
    LivePageHost::waitFor(500);
    return {ProcessFigures::now(), stubCounts()};
}

void LiveSoak::print(QTextStream &out, const QString &when, const Figures &figures)
{
    const StubCounts &s = figures.stubs;
    out << when << ": resident " << figures.process.residentKb << " kB (peak " << figures.process.peakKb
        << " kB), threads " << figures.process.threads << ", open files " << figures.process.files
        << ", stand-ins: logins " << s.hikLogins + s.dahuaLogins << ", streams " << s.hikStreams + s.dahuaStreams
        << ", decoder ports " << s.hikPorts + s.dahuaPorts << ", library threads "
        << s.hikThreads + s.dahuaThreads + s.hikDecoderThreads + s.dahuaDecoderThreads << " (all handles "
        << s.total() << ")\n";
    out.flush();
}
