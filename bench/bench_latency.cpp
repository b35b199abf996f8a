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
//     and the same by a pause and a play, the session held meanwhile by its grace period;
//   tour: the tick to every pane of the new screen showing its new channel, the screen
//     asked for and its recorders logged in a second ahead as the tour does (floor: the
//     slowest of the screen's channels as measured alone); ticks to a screen with no
//     playing camera are not counted;
//   restored view: opening the live page with 16 panes restored to all 16 showing;
//   replay, both vendors: the timeline's handle let go at another minute to the first
//     picture of that minute, a change of speed to pictures at the new speed (their
//     recording times, stamped into them by the stand-ins, the new step apart), and
//     a pause and a play to the first new picture.
//
//   bench_latency [tries, 50] [groups, all of live,switch,tour,restored,replay-hikvision,
//                 replay-dahua,keywait-1,keywait-2; each run of them kept short]
//
// Pictures and window frames are timed on the GUI thread's render loop (basic).
// norvale-sim's recorders listen on fixed loopback addresses: nothing else may run one.
#include "BackendService.h"
#include "device/EntityDevice.h"
#include "LatencyProbe.h"
#include "LatencyTable.h"
#include "LivePageHost.h"
#include "PictureStamp.h"
#include "RecorderFarm.h"
#include "RecorderFloor.h"
#include "ReplayRate.h"
#include "Wire.h"

#include <QApplication>
#include <QDate>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

#include <functional>
#include <iterator>
#include <map>
#include <memory>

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
constexpr int kTourLeadMs = 1000;
constexpr int kFirstReplayMinute = 30;
// The groups of rows, all of them run unless some are named.
const QStringList kGroups{"live",         "switch",    "tour",     "restored", "replay-hikvision",
                          "replay-dahua", "keywait-1", "keywait-2"};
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
            m_replayPeriodMs = uint64_t(1000 / std::max(1, config.subStream.fps));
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

    // The slowest floor of the panes' cameras, each asked alone for the stream its pane
    // plays (a Dahua pane always plays the main stream).
    double screenFloorMs(const QList<int> &panes)
    {
        double slowest = -1;
        for (const int pane : panes) {
            const QVariantMap camera = m_host.call("paneCamera", {pane}).toMap();
            const bool mainStream = camera.value("mainStream").toBool() || camera.value("type").toInt() == Talvenix::DeviceTypeDH;
            slowest = std::max(slowest, floorMs(camera.value("nvrId").toString(), camera.value("channel").toInt(), mainStream));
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
        const QString name = QStringLiteral("tour tick, %1 panes -> all%2").arg(kTourPanes).arg(m_label);
        LatencyTable::Row &sink = m_table.row(name + QStringLiteral(" at sink"));
        LatencyTable::Row &row = m_table.row(name + QStringLiteral(" showing"));
        if (!m_host.showPage(QStringLiteral("tour")))
            return;
        m_host.call("startTour", {kTourPanes});
        LivePageHost::waitFor(3000);
        const QList<QVideoSink *> sinks = paneSinks(kTourPanes);
        for (int i = 0; i < m_tries; ++i) {
            LivePageHost::waitFor(kRestMs);
            m_host.call("prepareTourScreen");
            // Less than the tour's own lead, so the figure is no better than a user's.
            LivePageHost::waitFor(kTourLeadMs);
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
            noteTry(sink, m_probe->sinkMs() >= 0, m_probe->sinkMs());
            noteFloor(row, screenFloorMs(panes));
            noteFloor(sink, row.floor.back());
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

    // A vendor's first channel replayed in the first pane of the replay page: its
    // timeline's handle let go at another minute, a change of speed, a pause and a play.
    void replay(const Vendor &vendor)
    {
        if (!m_host.showPage(QStringLiteral("playback")))
            return;
        const int channel = channelOf(vendor.recorder, 0);
        const QDate day = QDate::fromString(m_host.call("replayDay").toString(), QStringLiteral("yyyy-MM-dd"));
        const long long dayStart = NorvaleWire::secondsFromCivil(day.year(), day.month(), day.day(), 0, 0, 0);
        const ReplayFloor floor = [&](RecorderFloor::ReplayWait wait, int minute, int fromLevel, int toLevel) {
            const auto found = m_floors.find(vendor.recorder);
            const RecorderFloor::Try floor = found == m_floors.end()
                                                 ? RecorderFloor::Try()
                                                 : found->second->replay(channel, dayStart + minute * 60, wait,
                                                                         fromLevel, toLevel);
            return floor.firstByteMs < 0 ? -1 : floor.firstByteMs + floor.decodeMs + m_frameMs;
        };
        replaySeeks(vendor, floor);
        replaySpeeds(vendor, floor);
        replayPauses(vendor, floor);
        m_host.stopAll();
        m_host.showPage(QStringLiteral("live"));
    }

private:
    using ReplayFloor = std::function<double(RecorderFloor::ReplayWait, int, int, int)>;

    // The minute the replays start at, and those the handle is let go at: yesterday's
    // morning, away from any gap in the recordings.
    static int replayMinute(int i) { return kFirstReplayMinute + (i * 37) % 540; }

    // The first pane replays `minute`, its first picture drawn; false when none came.
    bool startReplay(const Vendor &vendor, int minute)
    {
        m_host.stopAll();
        LivePageHost::waitFor(kRestMs);
        m_probe->arm({paneSink(0)});
        m_host.call("replayChannel", {vendor.recorder, 0, minute});
        return m_probe->waitForDrawn(kTimeoutMs);
    }

    void replaySeeks(const Vendor &vendor, const ReplayFloor &floor)
    {
        LatencyTable::Row &row = m_table.row(
            QStringLiteral("replay, %1: timeline handle let go -> first picture of the new minute%2").arg(vendor.name, m_label));
        if (!startReplay(vendor, replayMinute(0)))
            return;
        for (int i = 1; i <= m_tries; ++i) {
            LivePageHost::waitFor(kRestMs);
            const int minute = replayMinute(i);
            // The pane's previous pictures keep their minute: only one of the new minute counts.
            m_probe->arm({paneSink(0)}, [minute](const QVideoFrame &frame) {
                return PictureStamp::of(frame) / 1000 % 86400 / 60 == uint64_t(minute);
            });
            m_host.call("releaseTimeline", {minute});
            awaitDrawn(row);
            noteFloor(row, floor(RecorderFloor::ReplayWait::Opening, minute, 0, 0));
        }
    }

    // Speeds in the order the pane's buttons are pressed: faster, slower from there, normal.
    void replaySpeeds(const Vendor &vendor, const ReplayFloor &floor)
    {
        struct Speed
        {
            const char *action;
            int level;
        };
        const Speed speeds[] = {{"fast", 1}, {"slow", -1}, {"normal", 0}};
        LatencyTable::Row &row = m_table.row(
            QStringLiteral("replay, %1: speed changed -> pictures at the new speed%2").arg(vendor.name, m_label));
        if (!startReplay(vendor, replayMinute(0)))
            return;
        int level = 0;
        for (int i = 0; i < m_tries; ++i) {
            LivePageHost::waitFor(kRestMs);
            const Speed &speed = speeds[i % std::size(speeds)];
            const uint64_t step = speed.level >= 0 ? m_replayPeriodMs << speed.level : m_replayPeriodMs >> -speed.level;
            m_probe->arm({paneSink(0)}, [rate = std::make_shared<ReplayRate>(step)](const QVideoFrame &frame) {
                return rate->next(PictureStamp::of(frame));
            });
            m_host.call("triggerPaneAction", {0, QString::fromLatin1(speed.action)});
            awaitDrawn(row);
            noteFloor(row, floor(RecorderFloor::ReplayWait::Speed, replayMinute(i), level, speed.level));
            level = speed.level;
        }
    }

    void replayPauses(const Vendor &vendor, const ReplayFloor &floor)
    {
        LatencyTable::Row &row = m_table.row(
            QStringLiteral("replay, %1: paused, play -> first new picture%2").arg(vendor.name, m_label));
        if (!startReplay(vendor, replayMinute(0)))
            return;
        for (int i = 0; i < m_tries; ++i) {
            m_host.call("triggerPaneAction", {0, QStringLiteral("pause")});
            // Pictures on their way when the recorder took the pause are no new ones.
            LivePageHost::waitFor(kRestMs);
            m_probe->arm({paneSink(0)});
            m_host.call("triggerPaneAction", {0, QStringLiteral("pause")});
            awaitDrawn(row);
            noteFloor(row, floor(RecorderFloor::ReplayWait::Resume, replayMinute(i), 0, 0));
            LivePageHost::waitFor(kRestMs);
        }
    }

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
    // Recording time between two replayed pictures at normal speed.
    uint64_t m_replayPeriodMs = 40;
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
    // Replayed pictures carry their recording time for the probe (see PictureStamp).
    qputenv("NORVALE_SDK_RECORDING_STAMPS", "1");
    QApplication app(argc, argv);
    LivePageHost::prepareApplication(argv);
    const int tries = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const QStringList groups = argc > 2 ? QString::fromLocal8Bit(argv[2]).split(',') : kGroups;
    const auto wanted = [&groups](const QString &group) { return groups.contains(group); };

    LatencyTable table;
    const bool ran = run(table, tries, QString(), {}, [&wanted](Session &session) {
        if (wanted("live")) {
            session.liveClick(kHikvision, false);
            session.liveClick(kHikvision, true);
            session.liveClick(kDahua, true);
        }
        if (wanted("switch")) {
            session.streamSwitch("switchStream", QStringLiteral("stream switch, Hikvision main <-> sub"));
            session.streamSwitch("restartOnOtherStream", QStringLiteral("pause, play on the other stream"));
        }
        if (wanted("tour"))
            session.tour();
        if (wanted("restored"))
            session.restoredView();
        if (wanted("replay-hikvision"))
            session.replay(kHikvision);
        if (wanted("replay-dahua"))
            session.replay(kDahua);
    });
    for (const int seconds : {1, 2}) {
        if (!ran || !wanted(QStringLiteral("keywait-%1").arg(seconds)))
            continue;
        run(table, tries, QStringLiteral(", key every %1 s").arg(seconds),
            {QStringLiteral("--key-frame-wait"), QString::number(seconds)}, [](Session &session) {
                session.liveClick(kHikvision, false);
                session.liveClick(kDahua, true);
            });
    }
    table.print(out());
    return ran ? 0 : 1;
}
