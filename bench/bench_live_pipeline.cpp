// The program's live path under load: 16 sub streams and 2 main streams of one emulated
// recorder, each through a LiveChannelPlayer (channel, decoder, frame worker) into a
// video sink, as 18 panes would show them. Prints the pictures each sink received per
// second and the CPU the whole process used; bench_recorder_load measures the same
// streams decoded alone, so the difference is what the path to the sink costs. Both take
// the same stream counts: "10 0 1" compares a single 1080p stream.
//
//   bench_live_pipeline [seconds] [sub streams, 16] [main streams, 2]
#include "device/EntityDevice.h"
#include "live/LiveChannelPlayer.h"
#include "Recorder.h"
#include "vendor/VendorLibrary.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QVideoSink>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Talvenix;

namespace {

int subStreams = 16;
int mainStreams = 2;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Pane
{
    std::unique_ptr<QVideoSink> sink = std::make_unique<QVideoSink>();
    std::unique_ptr<LiveChannelPlayer> player = std::make_unique<LiveChannelPlayer>();
    int pictures = 0;
    bool main = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    subStreams = argc > 2 ? std::clamp(atoi(argv[2]), 0, 16) : subStreams;
    mainStreams = argc > 3 ? std::clamp(atoi(argv[3]), 0, 16) : mainStreams;
    VendorLibrary::setDirectory(NORVALE_SDK_DIR);

    NorvaleSim::RecorderConfig config;
    config.channelNames.clear();
    for (int i = 0; i < std::max(subStreams, mainStreams); ++i)
        config.channelNames.push_back("CH" + std::to_string(i + 1));
    config.maxSessions = 64;
    NorvaleSim::Recorder recorder(config);
    if (!recorder.start()) {
        std::fprintf(stderr, "the emulated recorder did not start\n");
        return 1;
    }

    std::vector<Pane> panes(size_t(subStreams + mainStreams));
    for (size_t i = 0; i < panes.size(); ++i) {
        Pane &pane = panes[i];
        pane.main = i >= size_t(subStreams);
        pane.player->setVideoSink(pane.sink.get());
        QObject::connect(pane.sink.get(), &QVideoSink::videoFrameChanged, pane.sink.get(),
                         [&pane] { ++pane.pictures; }, Qt::DirectConnection);
        const int channel = 1 + (pane.main ? int(i) - subStreams : int(i));
        pane.player->start("NVR-1", QStringLiteral("CAM-%1").arg(i), DeviceTypeHK, "127.0.0.1", recorder.port(),
                           "admin", "admin123", channel, pane.main);
    }

    // Let the streams settle, then measure.
    QTimer::singleShot(2000, [&] {
        for (Pane &pane : panes)
            pane.pictures = 0;
        const double cpuStart = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(seconds * 1000, [&, cpuStart, wall] {
            const double elapsed = double(wall.elapsed()) / 1000.0;
            int total = 0;
            for (size_t i = 0; i < panes.size(); ++i) {
                std::printf("%s stream %2zu: %5.1f pictures/s\n", panes[i].main ? "main" : "sub ", i,
                            panes[i].pictures / elapsed);
                total += panes[i].pictures;
            }
            const double cpu = cpuSeconds() - cpuStart;
            std::printf("all %zu streams: %.0f pictures/s, CPU %.2f cores (%.2f ms per picture)\n", panes.size(),
                        total / elapsed, cpu / elapsed, total ? cpu * 1000.0 / total : 0.0);
            for (Pane &pane : panes)
                pane.player->close();
            QCoreApplication::quit();
        });
    });
    return QGuiApplication::exec();
}
