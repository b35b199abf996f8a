// Stalled and dropping recorders against the program's camera core (issue 29): norvale-sim
// runs in its own process with its recorder farm on a loopback net of its own; the
// program's part runs in a child process of this bench, so that its exit can be timed
// from outside. The child opens 16 live panes on four recorders (two Hikvision, two Dahua),
// then, once they show pictures, two of the recorders stall (they accept connections and
// answer nothing) and the other two drop their connections, all through norvale-sim's
// control endpoint; then it presses and releases PTZ on every pane, switches every pane
// to the main stream, closes half of them, changes tour screens (all panes closed and 16
// opened on other channels, stalled recorders included) three times, opens and closes
// four replays, and closes the window: players deleted, the sessions closed and the exit
// waited for as the program's own exit does (Application::run).
//
// Printed: the GUI thread's longest stretch without running its event loop (a precise
// 5 ms timer, the watchdog of the fault journeys) in each phase and in all, from the
// second opening to the window's close (the first panes of each vendor load the vendor
// libraries and start Qt Multimedia's GStreamer, printed apart), the exit time (from the window's close
// to the end of the process), and the sessions the recorders still hold once the child
// has gone (read at once, and again after the stalled recorders answer again: a logout
// sent to a stalled recorder is served when it answers). Goals: 50 ms, 3 s, 0.
//
//   bench_stalled_recorders
//
// Uses the farm net 127.29.1 (norvale-sim's --farm-net), so it runs beside the tests.
#include "device/SessionEnding.h"
#include "device/WorkDevice.h"
#include "GuiWatchdog.h"
#include "live/LiveChannelPlayer.h"
#include "playback/PlayBackChannelPlayer.h"
#include "vendor/DHNetSdk.h"
#include "vendor/DHPlaySdk.h"
#include "vendor/HCNetSdk.h"
#include "vendor/PlayCtrlSdk.h"
#include "vendor/VendorLibrary.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVideoSink>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Talvenix;

namespace {

const QString kFarmNet = QStringLiteral("127.29.1");
constexpr int kPanes = 16;

struct Recorder
{
    QString id;
    int vendor;
    int lastOctet;
    int port;
    QString user;
    QString password;
    int channels;
    bool stalls; // otherwise it drops its connections
};

// The farm's demo recorders (docs/simulated-platform.md).
const std::vector<Recorder> kRecorders{
    {"N001", 1, 11, 8000, "admin", "Hik12345", 8, true},
    {"N002", 2, 12, 37777, "system", "Dh123456", 4, true},
    {"N003", 1, 13, 8000, "admin", "Hik12345", 6, false},
    {"N004", 2, 14, 37777, "system", "Dh123456", 4, false},
};

void waitFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The longest stretch since the last phase, named.
void endPhase(GuiWatchdog &watch, QTextStream &out, const char *name)
{
    out << "  phase " << name << ": longest " << watch.endPhase() << " ms\n";
    out.flush();
}

// ---- the program's side, in the child process ----

class Panes
{
public:
    explicit Panes(QString control)
        : m_control(std::move(control))
    {
        for (int i = 0; i < kPanes; ++i) {
            m_sinks.push_back(std::make_unique<QVideoSink>());
            m_live.push_back(std::make_unique<LiveChannelPlayer>());
            m_live.back()->setVideoSink(m_sinks.back().get());
        }
    }

    // Pane i on the screen's channels: 8, 4, 2 and 2 panes on the four recorders.
    void open(int screen, bool mainStream, int panes = kPanes)
    {
        for (int i = 0; i < panes; ++i) {
            const Recorder &r = kRecorders[size_t(i < 8 ? 0 : i < 12 ? 1 : i < 14 ? 2 : 3)];
            const int channel = 1 + (i + screen) % r.channels;
            const QString ip = QStringLiteral("%1.%2").arg(kFarmNet).arg(r.lastOctet);
            m_live[size_t(i)]->start(r.id, QStringLiteral("%1C%2").arg(r.id).arg(channel, 2, 10, QChar('0')), r.vendor,
                                     ip, r.port, r.user, r.password, channel, mainStream);
        }
    }

    void ptz()
    {
        for (auto &pane : m_live)
            pane->ptzControl(2, 0);
        waitFor(200);
        for (auto &pane : m_live)
            pane->ptzControl(2, 1);
    }

    void close(int from, int to)
    {
        for (int i = from; i < to; ++i)
            m_live[size_t(i)]->close();
    }

    void replays()
    {
        const QDate day = QDate::currentDate().addDays(-1);
        const QString begin = day.toString("yyyy-MM-dd") + " 10:00:00";
        const QString end = day.toString("yyyy-MM-dd") + " 10:30:00";
        for (const Recorder &r : kRecorders) {
            m_replays.push_back(std::make_unique<PlayBackChannelPlayer>());
            const QString ip = QStringLiteral("%1.%2").arg(kFarmNet).arg(r.lastOctet);
            m_replays.back()->playBack("bench", r.id, r.id + "C01", r.vendor, ip, r.port, r.user, r.password, 1, false,
                                       begin, end);
        }
    }

    void closeReplays() { m_replays.clear(); }

    // What the window's close does to the panes: they go with it.
    void destroy()
    {
        m_replays.clear();
        m_live.clear();
        m_sinks.clear();
    }

    void fault(const Recorder &r)
    {
        QNetworkRequest request(QUrl(QStringLiteral("%1/recorder/%2/%3").arg(m_control, r.id, r.stalls ? "stall" : "drop")));
        QNetworkReply *reply = m_network.post(request, QByteArray());
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }

private:
    QString m_control;
    QNetworkAccessManager m_network;
    std::vector<std::unique_ptr<QVideoSink>> m_sinks;
    std::vector<std::unique_ptr<LiveChannelPlayer>> m_live;
    std::vector<std::unique_ptr<PlayBackChannelPlayer>> m_replays;
};

int runProgram(int argc, char *argv[], const QString &control)
{
    QGuiApplication app(argc, argv);
    VendorLibrary::setDirectory(QStringLiteral(NORVALE_SDK_DIR));
    QTextStream out(stdout);
    GuiWatchdog watch;
    watch.start();
    if (qEnvironmentVariableIsSet("BENCH_TIME_LOADING")) {
        QElapsedTimer loading;
        loading.start();
        HCNetSdk::instance();
        PlayCtrlSdk::instance();
        DHNetSdk::instance();
        DHPlaySdk::instance();
        out << "  loading the four vendor libraries: " << loading.elapsed() << " ms\n";
        endPhase(watch, out, "loading");
    }
    auto panes = std::make_unique<Panes>(control);
    // The first pane of each vendor loads its libraries (network, decoder, FFmpeg).
    for (const int pane : {0, 8}) {
        QElapsedTimer call;
        call.start();
        panes->open(0, false, pane + 1);
        out << "  first start() of a " << (pane == 0 ? "Hikvision" : "Dahua") << " pane: " << call.elapsed()
            << " ms\n";
        waitFor(2000);
    }
    endPhase(watch, out, "first pane of each vendor (libraries load, Qt Multimedia's GStreamer starts)");
    panes->close(0, kPanes);
    waitFor(1000);
    endPhase(watch, out, "close them");
    // From here on the program runs as it does once its window has shown video.
    const double warmUp = watch.longestGap();
    GuiWatchdog afterWarmUp;
    afterWarmUp.start();
    panes->open(0, false);
    waitFor(5000);
    endPhase(watch, out, "open 16 panes");
    for (const Recorder &r : kRecorders)
        panes->fault(r);
    waitFor(1000);
    endPhase(watch, out, "stall and drop");
    panes->ptz();
    waitFor(500);
    endPhase(watch, out, "PTZ");
    panes->open(0, true); // every pane switches to the main stream
    waitFor(1000);
    endPhase(watch, out, "switch streams");
    panes->ptz();
    panes->close(0, kPanes / 2);
    waitFor(1000);
    endPhase(watch, out, "PTZ, close 8 panes");
    for (int screen = 1; screen <= 3; ++screen) {
        panes->close(0, kPanes);
        panes->open(screen, false);
        waitFor(1500);
        panes->ptz();
        endPhase(watch, out, "tour screen");
    }
    panes->replays();
    waitFor(1500);
    panes->closeReplays();
    waitFor(500);
    endPhase(watch, out, "4 replays opened and closed");
    // The event loop's last stretch ends here: what follows is the exit, timed apart.
    out << "warm-up " << warmUp << "\n";
    out << "after-warm-up " << afterWarmUp.stop() << "\n";
    out << "closing\n";
    out.flush();
    // The window closes: the panes go, then the exit of Application::run.
    panes->destroy();
    WorkDevice::GetInstance()->CloseAll();
    SessionEnding::waitForAll(QDeadlineTimer(2500));

    out.flush();
    return 0;
}

// ---- the bench's side ----

QJsonObject control(QNetworkAccessManager &network, const QString &url, const QByteArray &method)
{
    QNetworkRequest request{QUrl(url)};
    QNetworkReply *reply = network.sendCustomRequest(request, method);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    return QJsonDocument::fromJson(reply->readAll()).object();
}

int sessionsLeft(const QJsonObject &state, QString *each = nullptr)
{
    int left = 0;
    const QJsonObject sessions = state.value("sessions").toObject();
    for (const Recorder &r : kRecorders) {
        left += sessions.value(r.id).toInt();
        if (each)
            *each += QStringLiteral(" %1 %2").arg(r.id).arg(sessions.value(r.id).toInt());
    }
    return left;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--program")
        return runProgram(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir data;
    QProcess sim;
    sim.setProcessChannelMode(QProcess::MergedChannels);
    sim.start(QStringLiteral(NORVALE_SIM_PATH),
              {"--data", data.path(), "--fresh", "--api-port", "0", "--voice-port", "0", "--control-port", "0",
               "--farm-net", kFarmNet});
    static const QRegularExpression pattern(QStringLiteral("control\\s+(http://\\S+/control)"));
    QString seen;
    QString controlUrl;
    while (controlUrl.isEmpty() && sim.waitForReadyRead(10000)) {
        seen += QString::fromUtf8(sim.readAllStandardOutput());
        const auto match = pattern.match(seen);
        if (match.hasMatch())
            controlUrl = match.captured(1);
    }
    if (controlUrl.isEmpty()) {
        out << "norvale-sim did not start:\n" << seen << "\n";
        return 1;
    }

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer sinceClose;
    QString printed;
    qsizetype linesSeen = 0;
    // The child's phase lines as they come, each whole line once.
    const auto showNewLines = [&] {
        printed += QString::fromUtf8(program.readAllStandardOutput());
        const QStringList lines = printed.split('\n');
        for (qsizetype i = linesSeen; i < lines.size() - 1; ++i) {
            if (lines[i].startsWith("  "))
                out << lines[i] << "\n";
        }
        linesSeen = lines.size() - 1;
        out.flush();
        if (!sinceClose.isValid() && printed.contains("closing\n"))
            sinceClose.start();
    };
    QObject::connect(&program, &QProcess::readyReadStandardOutput, &program, showNewLines);
    program.start(QCoreApplication::applicationFilePath(), {"--program", controlUrl});
    program.waitForFinished(300000);
    const double exitMs = sinceClose.isValid() ? double(sinceClose.nsecsElapsed()) / 1e6 : -1;
    showNewLines();

    QNetworkAccessManager network;
    QString atOnce;
    QString afterAnswer;
    const int leftAtOnce = sessionsLeft(control(network, controlUrl, "GET"), &atOnce);
    for (const Recorder &r : kRecorders) {
        if (r.stalls)
            control(network, QStringLiteral("%1/recorder/%2/answer").arg(controlUrl, r.id), "POST");
    }
    waitFor(3000);
    const QJsonObject after = control(network, controlUrl, "GET");
    const int leftAfterAnswer = sessionsLeft(after, &afterAnswer);

    static const QRegularExpression longest(QStringLiteral("after-warm-up ([0-9.]+)"));
    static const QRegularExpression warm(QStringLiteral("warm-up ([0-9.]+)"));
    const auto found = longest.match(printed);
    const auto warmFound = warm.match(printed);
    out << "stalled recorders N001 (Hikvision), N002 (Dahua); dropping N003 (Hikvision), N004 (Dahua); " << kPanes
        << " panes\n";
    out << "GUI thread, longest stretch without its event loop: "
        << (found.hasMatch() ? found.captured(1) : QStringLiteral("?"))
        << " ms (goal 50), from the second opening on to the window's close (the exit is timed below); the first "
           "panes (vendor libraries loading, Qt Multimedia starting GStreamer): "
        << (warmFound.hasMatch() ? warmFound.captured(1) : QStringLiteral("?")) << " ms\n";
    out << "exit, window closed to process end: " << exitMs << " ms (goal 3000), exit code " << program.exitCode()
        << "\n";
    out << "sessions left at the recorders: " << leftAtOnce << " at exit (" << atOnce.trimmed() << "), "
        << leftAfterAnswer << " once the stalled ones answer (" << afterAnswer.trimmed() << ") (goal 0)\n";
    sim.terminate();
    sim.waitForFinished(5000);
    return 0;
}
