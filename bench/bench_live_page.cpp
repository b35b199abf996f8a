// The live page, built from the program's own code and documents (the program's QML
// types, root-context objects and T_Live in a window), against norvale-sim and its
// recorder farm in their own process: 16 panes of sub streams, or one pane of a 1080p
// main stream. Prints, for this process only, the CPU used (in all and per picture), the
// page faults per picture, the memory held, and the pictures per second that arrived at
// the panes' video sinks against those the window showed (a picture counts as shown when
// a rendered frame carried it; one replaced before the next frame was never seen). With
// "hidden" the window is never shown: what the pictures cost without drawing; with "alone"
// the first pane is shown alone, and the others, unseen, take no pictures. Then the
// same streams, dumped from recorders configured as the farm's, are decoded by
// `ffmpeg -threads 1`, alone and with scaling to the pane's size (the least that showing
// pictures without a GPU costs), and the client's CPU is set against both.
//
// Latency from a packet's arrival to its picture in the sink: the vendor libraries'
// stand-ins, with NORVALE_SDK_ARRIVAL_STAMPS set (this bench sets it), stamp each video
// packet with the time it arrived from the recorder (the network library's reader thread,
// steady clock) and write that stamp into the first eight luma bytes of the picture decoded
// from it. The program copies pictures into its frames unchanged, so the stamp reaches the
// video sink without the program knowing; each sink's picture is read there (on the frame
// worker's thread, as the sink gets it) and the time since arrival noted: p50, p99 and the
// most, against two picture intervals over what decoding one picture takes. The farm's
// encoder puts out no reordered pictures, so a picture leaves the decoder with its own packet.
//
//   bench_live_page [seconds, 20] [panes, 16 or 1] [hidden | alone]
//
// The window draws as the program would on this machine; NORVALE_RENDERING=opengl or
// =software chooses.
//
// norvale-sim's recorders listen on fixed loopback addresses: nothing else may run one.
#include "BackendService.h"
#include "helper/RenderingBackend.h"
#include "live/LiveChannelPlayer.h"
#include "LivePageHost.h"
#include "PictureCounter.h"
#include "Recorder.h"
#include "RecorderFarm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVideoSink>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int kMostPanes = 16;
constexpr int kFps = 25;
// Sixteen Hikvision channels: their sub streams are the small ones.

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

double percentile(const std::vector<double> &sorted, double share)
{
    return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
}

// The streams as the farm encodes them, dumped to files: sub streams for many panes, the
// main stream for one.
QStringList dumpStreams(const QString &folder, int panes, int seconds)
{
    QTemporaryDir backendData;
    BackendService backend;
    backend.start({backendData.path(), true, QHostAddress::LocalHost, 0});
    const auto configs = RecorderFarm::configs(backend.devices());
    QStringList files;
    for (const QString &id : LivePageHost::recorders()) {
        NorvaleSim::Recorder recorder(configs.at(id));
        const int channels = int(configs.at(id).channelNames.size());
        for (int channel = 1; channel <= channels && files.size() < panes; ++channel) {
            const std::vector<uint8_t> bytes = recorder.liveSample(channel, panes > 1, seconds * kFps);
            const QString file = QStringLiteral("%1/%2C%3.h264").arg(folder, id).arg(channel, 2, 10, QChar('0'));
            QFile dump(file);
            if (dump.open(QIODevice::WriteOnly))
                dump.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
            files.append(file);
        }
    }
    return files;
}

// CPU seconds one ffmpeg run on `file` takes, with `options` after the input.
double ffmpegRun(const QString &ffmpeg, const QString &file, const QStringList &options)
{
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QProcess decode;
    decode.start(ffmpeg, QStringList{"-v", "error", "-threads", "1", "-f", "h264", "-i", file} + options
                             + QStringList{"-f", "null", "-"});
    decode.waitForFinished(-1);
    return cpuSeconds(RUSAGE_CHILDREN) - before;
}

// CPU seconds ffmpeg spends on the pictures of the files, with `filters` after decoding;
// what starting ffmpeg costs (a run over one picture) is taken off, as the client starts once.
double ffmpegSeconds(const QString &ffmpeg, const QStringList &files, const QStringList &filters)
{
    double seconds = 0;
    for (const QString &file : files)
        seconds += ffmpegRun(ffmpeg, file, filters) - ffmpegRun(ffmpeg, file, filters + QStringList{"-frames:v", "1"});
    return seconds;
}

// What ffmpeg spends, in shares of one core while the streams play live.
struct FfmpegFigures
{
    double decodingMsPerPicture = 0;
    double decodingShare = 0;
    double scalingShare = 0;
};

FfmpegFigures compareWithFfmpeg(const QString &folder, int panes, int seconds, const QSize &paneSize)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        out() << "ffmpeg: not installed, no comparison\n";
        return {};
    }
    const QStringList files = dumpStreams(folder, panes, seconds);
    const double pictures = double(files.size()) * seconds * kFps;
    const double decoding = ffmpegSeconds(ffmpeg, files, {});
    const QString scale = QStringLiteral("scale=%1:%2:flags=fast_bilinear,format=bgra").arg(paneSize.width()).arg(paneSize.height());
    const double scaling = ffmpegSeconds(ffmpeg, files, {"-vf", scale});
    out() << "ffmpeg -threads 1, " << files.size() << (panes > 1 ? " sub streams" : " main stream") << " of " << seconds
          << " s each (" << pictures << " pictures):\n"
          << "  decoding: " << QString::number(1000.0 * decoding / pictures, 'f', 2) << " ms CPU per picture, "
          << QString::number(100.0 * decoding / seconds, 'f', 1) << " % of one core live\n"
          << "  decoding and scaling to " << paneSize.width() << "x" << paneSize.height() << " RGB: "
          << QString::number(1000.0 * scaling / pictures, 'f', 2) << " ms CPU per picture, "
          << QString::number(100.0 * scaling / seconds, 'f', 1) << " % of one core live\n";
    return {1000.0 * decoding / pictures, decoding / seconds, scaling / seconds};
}

long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

} // namespace

int main(int argc, char *argv[])
{
    // Pictures shown are counted on the GUI thread after each frame.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    qputenv("NORVALE_SDK_ARRIVAL_STAMPS", "1");
    QApplication app(argc, argv);
    LivePageHost::prepareApplication(argv);
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 20;
    const int panes = argc > 2 && atoi(argv[2]) == 1 ? 1 : kMostPanes;
    const QByteArray mode = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    const bool hidden = mode == "hidden";
    const bool alone = mode == "alone";
    const bool software = RenderingBackend::choose() == QSGRendererInterface::Software;

    auto host = std::make_unique<LivePageHost>();
    const QString failure = host->openLivePage(!hidden);
    if (!failure.isEmpty()) {
        out() << failure << '\n';
        return 1;
    }
    QQuickWindow *window = host->window();
    const QSize paneSize = host->play(panes);

    // Connecting and the first key pictures. The page shows its window maximised itself.
    LivePageHost::waitFor(8000);
    if (hidden) {
        window->hide();
        // Panes of a hidden window take no pictures; here they do, to cost what the
        // pictures cost up to the sinks.
        for (auto *player : host->players())
            player->setShowsPictures(true);
    }
    if (alone)
        host->showFirstAlone();
    PictureCounter counter(window, host->sinks().mid(0, panes));
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    const long faultsBefore = pageFaults();
    QElapsedTimer clock;
    clock.start();
    LivePageHost::waitFor(seconds * 1000);
    const double elapsed = double(clock.elapsed()) / 1000.0;
    const double cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    const long faults = pageFaults() - faultsBefore;
    const long pictures = counter.received();
    const std::vector<double> latencies = counter.latencies();
    const ProcessFigures memory = ProcessFigures::now();

    out() << "live page, " << panes << (panes > 1 ? " panes of sub streams" : " pane of a main stream")
          << " playing for " << QString::number(elapsed, 'f', 1) << " s, "
          << (hidden ? "window hidden (no drawing)" : software ? "drawn by the software renderer" : "drawn with OpenGL")
          << (alone ? ", the first pane shown alone" : "")
          << ", pane " << paneSize.width() << "x" << paneSize.height() << "\n"
          << "  client CPU (this process): " << QString::number(100.0 * cpu / elapsed, 'f', 1) << " % of one core, "
          << QString::number(pictures > 0 ? 1000.0 * cpu / double(pictures) : 0.0, 'f', 2) << " ms per picture\n"
          << "  page faults: " << QString::number(pictures > 0 ? double(faults) / double(pictures) : 0.0, 'f', 1)
          << " per picture\n"
          << counter.summary(elapsed, panes * kFps)
          << "  arrival to sink (" << latencies.size() << " pictures): p50 "
          << QString::number(percentile(latencies, 0.5), 'f', 1) << " ms, p99 "
          << QString::number(percentile(latencies, 0.99), 'f', 1) << " ms, most "
          << QString::number(latencies.empty() ? 0.0 : latencies.back(), 'f', 1) << " ms\n"
          << "  memory: resident " << memory.residentKb << " kB, peak " << memory.peakKb << " kB\n";
    out().flush();

    host.reset();
    QTemporaryDir dumps;
    const FfmpegFigures ffmpeg = compareWithFfmpeg(dumps.path(), panes, seconds, paneSize);
    if (ffmpeg.decodingShare <= 0)
        return 0;
    const double client = cpu / elapsed;
    out() << "client CPU against ffmpeg: " << QString::number(client / ffmpeg.decodingShare, 'f', 2)
          << " times decoding alone, " << QString::number(client / ffmpeg.scalingShare, 'f', 2)
          << " times decoding and scaling (goal: under 1.15)\n"
          << "latency goal: p99 under two picture intervals over decoding, "
          << QString::number(2000.0 / kFps + ffmpeg.decodingMsPerPicture, 'f', 1) << " ms\n";
    return 0;
}
