// The waits a user feels, against their floor: the program's own pages (LivePageHost)
// against norvale-sim and its recorder farm in their own process, N tries of each wait
// (p50 / p95 / worst in ms), and beside each the least it could take, measured in the
// same run: the recorder's first byte of the picture after the request (asked directly
// on its protocol, logged in already), decoding that picture with libavcodec, and one
// window frame.
//
//   live, a double click on a channel of the list: to the first picture in the pane's
//     sink, and to the first window frame drawn with it; Hikvision sub and main stream,
//     Dahua; recorders that start a new viewer at a key picture, and (rows "key every
//     1 s / 2 s") recorders that make it wait for their next one;
//   stream switch: the pane's main/sub button to the first picture of the other stream,
//     and the same by a pause and a play, which lets the recorder's login go between;
//   tour: the tick to every pane of the new screen showing its new channel (floor: the
//     slowest of the screen's channels as measured alone); ticks to a screen with no
//     playing camera are not counted;
//   restored view: opening the live page with 16 panes restored to all 16 showing.
//
//   bench_latency [tries, 50]
//
// Pictures and window frames are timed on the GUI thread's render loop (basic).
// norvale-sim's recorders listen on fixed loopback addresses: nothing else may run one.
#include "BackendService.h"
#include "LatencyProbe.h"
#include "LatencyTable.h"
#include "LivePageHost.h"
#include "RecorderFarm.h"
#include "RecorderFloor.h"

#include <QApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QVideoSink>

#include <functional>
#include <map>

namespace {

constexpr int kTimeoutMs = 15000;
// Between tries: the previous streams are let go of, as between two clicks.
constexpr int kRestMs = 500;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

struct Vendor
{
    QString recorder; // a running recorder of the farm with no fault
    QString name;
};

const Vendor kHikvision{QStringLiteral("N001"), QStringLiteral("Hikvision")};
const Vendor kDahua{QStringLiteral("N002"), QStringLiteral("Dahua")};
// The farm's recorders whose channels play: the others are offline, refuse the login or
// are of a make the live panes do not play.
const QStringList kPlaying{"N001", "N002", "N003", "N004", "N008", "N009"};
constexpr int kTourPanes = 4;
constexpr int kRestoredPanes = 16;

// The farm's recorders as norvale-sim brings them up from its fresh dataset.
std::map<QString, NorvaleSim::RecorderConfig> farmConfigs()
{
    QTemporaryDir data;
    BackendService backend;
    backend.start({data.path(), true, QHostAddress::LocalHost, 0});
    return RecorderFarm::configs(backend.devices());
}

// Everything one host's runs need: the page, the probe, the recorders' floors.
class Session
{
public:
    Session(LatencyTable &table, int tries, QString label)
        : m_table(table)
        , m_tries(tries)
        , m_label(std::move(label))
    {
    }

    QString start(const QStringList &simArguments)
    {
        const QString failure = m_host.start(simArguments);
        if (!failure.isEmpty())
            return failure;
        m_host.window()->show();
        m_probe = std::make_unique<LatencyProbe>(m_host.window());
        const qreal rate = m_host.window()->screen() ? m_host.window()->screen()->refreshRate() : 60.0;
        m_frameMs = 1000.0 / (rate > 1 ? rate : 60.0);
        for (const auto &[id, config] : farmConfigs()) {
            auto floor = std::make_unique<RecorderFloor>(config.address, config.port, config.users.begin()->first,
                                                         config.users.begin()->second);
            QString error;
            if (kPlaying.contains(id)) {
                if (!floor->login(&error))
                    return error;
                m_floors[id] = std::move(floor);
            }
        }
        return m_host.showPage(QStringLiteral("live")) ? QString() : QStringLiteral("the live page listed no channels");
    }

    // The least a first picture of that stream takes; -1 when the recorder sent none.
    double floorMs(const QString &recorder, int channel, bool mainStream)
    {
        const auto found = m_floors.find(recorder);
        if (found == m_floors.end())
            return -1;
        const RecorderFloor::Try floor = found->second->live(channel, !mainStream);
        return floor.firstByteMs < 0 ? -1 : floor.firstByteMs + floor.decodeMs + m_frameMs;
    }

    // The slowest floor of the panes' cameras, each asked alone.
    double screenFloorMs(const QList<int> &panes)
    {
        double slowest = -1;
        for (const int pane : panes) {
            const QVariantMap camera = m_host.call("paneCamera", {pane}).toMap();
            slowest = std::max(slowest, floorMs(camera.value("nvrId").toString(), camera.value("channel").toInt(), false));
        }
        return slowest;
    }

    int channelOf(const QString &recorder, int index)
    {
        return m_host.call("channelRows", {recorder}).toList().at(index).toMap().value("channel").toInt();
    }

    void liveClick(const Vendor &vendor, bool mainStream)
    {
        const QString stream = mainStream ? QStringLiteral("main") : QStringLiteral("sub");
        const QString name = QStringLiteral("live click, %1 %2%3").arg(vendor.name, stream, m_label);
        LatencyTable::Row &sink = m_table.row(name + QStringLiteral(" -> sink"));
        LatencyTable::Row &drawn = m_table.row(name + QStringLiteral(" -> drawn frame"));
        const int channels = int(m_host.call("channelRows", {vendor.recorder}).toList().size());
        for (int i = 0; i < m_tries && channels > 0; ++i) {
            const int channel = i % channels;
            rest();
            noteFloor(drawn, floorMs(vendor.recorder, channelOf(vendor.recorder, channel), mainStream));
            noteFloor(sink, drawn.floor.empty() ? -1 : drawn.floor.back());
            rest();
            m_probe->arm({paneSink(0)});
            m_host.call("doubleClickChannel", {vendor.recorder, channel, mainStream});
            awaitDrawn(drawn);
            noteTry(sink, m_probe->sinkMs() >= 0, m_probe->sinkMs());
        }
        m_host.stopAll();
    }

    // `how`: the document's function that turns pane 0 to its other stream.
    void streamSwitch(const char *how, const QString &name)
    {
        LatencyTable::Row &row = m_table.row(name + m_label);
        rest();
        m_probe->arm({paneSink(0)});
        m_host.call("doubleClickChannel", {kHikvision.recorder, 0, false});
        m_probe->waitForDrawn(kTimeoutMs);
        bool mainStream = false;
        for (int i = 0; i < m_tries; ++i) {
            mainStream = !mainStream;
            LivePageHost::waitFor(kRestMs);
            m_probe->arm({paneSink(0)});
            m_host.call(how, {0});
            awaitDrawn(row);
            noteFloor(row, floorMs(kHikvision.recorder, channelOf(kHikvision.recorder, 0), mainStream));
        }
        m_host.stopAll();
    }

    // Ticks of a tour of four panes, each to the last pane of the new screen showing.
    void tour()
    {
        LatencyTable::Row &row = m_table.row(QStringLiteral("tour tick, %1 panes -> all showing%2").arg(kTourPanes).arg(m_label));
        if (!m_host.showPage(QStringLiteral("tour")))
            return;
        m_host.call("startTour", {kTourPanes});
        LivePageHost::waitFor(3000);
        const QList<QVideoSink *> sinks = paneSinks(kTourPanes);
        for (int i = 0; i < m_tries; ++i) {
            LivePageHost::waitFor(kRestMs);
            const int filled = m_host.call("nextTourScreen").toInt();
            // Nothing is awaited until the panes have let their previous cameras go:
            // their pictures keep coming until the answer for the new screen.
            m_probe->arm(sinks.mid(0, filled));
            m_probe->expectOnly({});
            m_host.call("tourTick");
            while (m_host.call("tourBusy").toBool())
                LivePageHost::waitFor(1);
            const QList<int> panes = playingPanes(filled);
            // A screen of recorders that are offline or refuse the login has nothing to
            // show: no wait to time.
            if (panes.isEmpty())
                continue;
            m_probe->expectOnly(sinksOf(sinks, panes));
            awaitDrawn(row);
            noteFloor(row, screenFloorMs(panes));
        }
        m_host.stopAll();
        m_host.showPage(QStringLiteral("live"));
    }

    // The live page opened with sixteen panes of its last visit restored.
    void restoredView()
    {
        LatencyTable::Row &row = m_table.row(QStringLiteral("live page opened, %1 panes restored -> all showing%2")
                                                 .arg(kRestoredPanes)
                                                 .arg(m_label));
        m_host.play(kRestoredPanes);
        LivePageHost::waitFor(3000);
        QList<int> all;
        for (int pane = 0; pane < kRestoredPanes; ++pane)
            all.append(pane);
        for (int i = 0; i < m_tries; ++i) {
            m_host.showPage(QStringLiteral("playback"));
            LivePageHost::waitFor(kRestMs);
            const LatencyProbe::Clock::time_point opened = LatencyProbe::Clock::now();
            m_host.call("pageShown", {QStringLiteral("live")});
            while (m_host.call("paneCount").toInt() < kRestoredPanes)
                LivePageHost::waitFor(1);
            m_probe->arm(paneSinks(kRestoredPanes), opened);
            awaitDrawn(row);
            noteFloor(row, screenFloorMs(all));
        }
        m_host.stopAll();
    }

private:
    QVideoSink *paneSink(int index) { return m_host.call("paneSink", {index}).value<QVideoSink *>(); }

    QList<QVideoSink *> paneSinks(int count)
    {
        QList<QVideoSink *> sinks;
        for (int pane = 0; pane < count; ++pane)
            sinks.append(paneSink(pane));
        return sinks;
    }

    static QList<QVideoSink *> sinksOf(const QList<QVideoSink *> &sinks, const QList<int> &panes)
    {
        QList<QVideoSink *> chosen;
        for (const int pane : panes)
            chosen.append(sinks.at(pane));
        return chosen;
    }

    // The first `count` panes whose cameras can play.
    QList<int> playingPanes(int count)
    {
        QList<int> panes;
        for (int pane = 0; pane < count; ++pane) {
            const QVariantMap camera = m_host.call("paneCamera", {pane}).toMap();
            if (camera.value("playing").toBool() && kPlaying.contains(camera.value("nvrId").toString()))
                panes.append(pane);
        }
        return panes;
    }

    void rest()
    {
        m_host.stopAll();
        LivePageHost::waitFor(kRestMs);
    }

    void awaitDrawn(LatencyTable::Row &row)
    {
        const bool drawn = m_probe->waitForDrawn(kTimeoutMs);
        noteTry(row, drawn, m_probe->drawnMs());
    }

    static void noteTry(LatencyTable::Row &row, bool done, double ms)
    {
        row.tries.push_back(done ? ms : kTimeoutMs);
        row.failures += done ? 0 : 1;
    }

    static void noteFloor(LatencyTable::Row &row, double ms)
    {
        if (ms >= 0)
            row.floor.push_back(ms);
    }

    LatencyTable &m_table;
    const int m_tries;
    const QString m_label;
    LivePageHost m_host;
    std::unique_ptr<LatencyProbe> m_probe;
    std::map<QString, std::unique_ptr<RecorderFloor>> m_floors;
    double m_frameMs = 1000.0 / 60.0;
};

// One norvale-sim with these arguments, and the waits run against it.
bool run(LatencyTable &table, int tries, const QString &label, const QStringList &simArguments,
         const std::function<void(Session &)> &waits)
{
    Session session(table, tries, label);
    const QString failure = session.start(simArguments);
    if (!failure.isEmpty()) {
        out() << failure << '\n';
        return false;
    }
    waits(session);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QApplication app(argc, argv);
    LivePageHost::prepareApplication(argv);
    const int tries = argc > 1 ? std::max(1, atoi(argv[1])) : 50;

    LatencyTable table;
    const bool ran = run(table, tries, QString(), {}, [](Session &session) {
        session.liveClick(kHikvision, false);
        session.liveClick(kHikvision, true);
        session.liveClick(kDahua, true);
        session.streamSwitch("switchStream", QStringLiteral("stream switch, Hikvision main <-> sub"));
        session.streamSwitch("restartOnOtherStream", QStringLiteral("pause, play on the other stream (a login again)"));
        session.tour();
        session.restoredView();
    });
    for (const int seconds : {1, 2}) {
        if (!ran)
            break;
        run(table, tries, QStringLiteral(", key every %1 s").arg(seconds),
            {QStringLiteral("--key-frame-wait"), QString::number(seconds)}, [](Session &session) {
                session.liveClick(kHikvision, false);
                session.liveClick(kDahua, true);
            });
    }
    table.print(out());
    return ran ? 0 : 1;
}
