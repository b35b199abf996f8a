// Cameras of any make in the live page: panes that play RTSP addresses (the program's
// own QML types and documents in a window of this process) against norvale-sim's RTSP
// cameras (GStreamer's RTSP server) in its own process. Sixteen panes of sub streams
// (352x288; the demo's eight sub addresses, each in two panes), or one pane of a main
// stream (1920x1080). Prints this process's CPU and the pictures per second that reached
// the panes' sinks against those the window showed; then, in the same run, one
// `ffmpeg -rtsp_transport tcp -i <address> -f null -` per pane reads and decodes the same
// addresses as long, all at once, and the client's CPU is set against theirs.
//
//   bench_rtsp [seconds, 20] [panes, 16 or 1]
//
// norvale-sim's cameras listen on fixed loopback addresses: nothing else may run one.
#include "BackendService.h"
#include "helper/RenderingBackend.h"
#include "LivePageHost.h"
#include "PictureCounter.h"
#include "RtspCameraFarm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariantMap>

#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kMostPanes = 16;
constexpr int kFps = 25;
constexpr int kSubWidth = 352;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The demo's RTSP addresses of one kind (main or sub), with user and password, as the
// platform's records hold them.
QStringList demoAddresses(bool main)
{
    QTemporaryDir backendData;
    BackendService backend;
    backend.start({backendData.path(), true, QHostAddress::LocalHost, 0});
    QStringList found;
    for (const auto &[id, config] : RtspCameraFarm::configs(backend.devices())) {
        for (const auto &stream : config.streams) {
            if ((stream.format.width == kSubWidth) != main)
                found.append(QStringLiteral("rtsp://%1:%2@%3:%4%5")
                                 .arg(QString::fromStdString(config.user), QString::fromStdString(config.password),
                                      QString::fromStdString(config.address))
                                 .arg(config.port)
                                 .arg(QString::fromStdString(stream.path)));
        }
    }
    return found;
}

// Channel records of a camera of a third make, one per pane, the addresses taken in turn.
QVariantList recordsFor(const QStringList &addresses, int panes, bool main)
{
    QVariantList rows;
    for (int i = 0; i < panes; ++i) {
        const QString address = addresses.at(i % addresses.size());
        const QString id = QStringLiteral("RTSP%1").arg(i + 1, 2, 10, QChar('0'));
        rows.append(QVariantMap{{"_key", id}, {"cameraId", id}, {"nvrId", id}, {"channelName", address.section('@', 1)},
                                {"nvrType", 3}, {"channel", 1}, {"mainStream", main ? address : QString()},
                                {"subStream", main ? QString() : address}});
    }
    return rows;
}

// CPU seconds that one ffmpeg per address spends reading and decoding them all at once.
double ffmpegSeconds(const QString &ffmpeg, const QStringList &addresses, int seconds)
{
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    std::vector<std::unique_ptr<QProcess>> readers;
    for (const QString &address : addresses) {
        auto reader = std::make_unique<QProcess>();
        reader->start(ffmpeg, {"-nostdin", "-v", "error", "-rtsp_transport", "tcp", "-i", address, "-t",
                               QString::number(seconds), "-f", "null", "-"});
        readers.push_back(std::move(reader));
    }
    for (auto &reader : readers)
        reader->waitForFinished(-1);
    return cpuSeconds(RUSAGE_CHILDREN) - before;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QApplication app(argc, argv);
    LivePageHost::prepareApplication(argv);
    // As the program draws on this machine (NORVALE_RENDERING chooses otherwise).
    const bool software = RenderingBackend::choose() == QSGRendererInterface::Software;
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 20;
    const int panes = argc > 2 && atoi(argv[2]) == 1 ? 1 : kMostPanes;
    const bool main = panes == 1;
    const QStringList addresses = demoAddresses(main);
    if (addresses.isEmpty()) {
        out() << "the demo data holds no RTSP address\n";
        return 1;
    }
    QStringList played;
    for (int i = 0; i < panes; ++i)
        played.append(addresses.at(i % addresses.size()));

    auto host = std::make_unique<LivePageHost>();
    const QString failure = host->openLivePage(true);
    if (!failure.isEmpty()) {
        out() << failure << '\n';
        return 1;
    }
    QQuickWindow *window = host->window();
    const QSize paneSize = host->playRows(recordsFor(addresses, panes, main), main);
    // Connecting, the cameras' first encoding of their loops and the first key pictures.
    LivePageHost::waitFor(10000);
    PictureCounter counter(window, host->sinks().mid(0, panes));
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer clock;
    clock.start();
    LivePageHost::waitFor(seconds * 1000);
    const double elapsed = double(clock.elapsed()) / 1000.0;
    const double cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    out() << "live page, " << panes << (main ? " RTSP pane of a main stream" : " RTSP panes of sub streams")
          << " playing for " << QString::number(elapsed, 'f', 1) << " s, "
          << (software ? "drawn by the software renderer" : "drawn with OpenGL") << ", pane " << paneSize.width() << "x"
          << paneSize.height() << "\n"
          << "  client CPU (this process): " << QString::number(100.0 * cpu / elapsed, 'f', 1) << " % of one core, "
          << QString::number(counter.received() > 0 ? 1000.0 * cpu / double(counter.received()) : 0.0, 'f', 2)
          << " ms per picture\n"
          << counter.summary(elapsed, panes * kFps);
    out().flush();
    host->stopAll();

    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        out() << "ffmpeg: not installed, no comparison\n";
        return 0;
    }
    // The same addresses while norvale-sim still serves them.
    const double reference = ffmpegSeconds(ffmpeg, played, seconds);
    out() << "ffmpeg -rtsp_transport tcp -i <address> -f null -, " << played.size() << " at once for " << seconds
          << " s: " << QString::number(100.0 * reference / seconds, 'f', 1) << " % of one core\n"
          << "client CPU against ffmpeg: " << QString::number(reference > 0 ? (cpu / elapsed) / (reference / seconds) : 0.0, 'f', 2)
          << " times (goal: at most 1.2)\n";
    return 0;
}
