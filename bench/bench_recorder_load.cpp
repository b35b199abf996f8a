// One emulated recorder serving 16 sub streams and 2 main streams while this process
// decodes all of them through the Hikvision stand-ins, as the program's panes would.
// Prints the frame rate each stream reaches and the CPU the whole process used. With
// "10 0 1" it measures one 1080p stream alone, the cost of a single main-stream picture.
//
//   bench_recorder_load [seconds] [sub streams, 16] [main streams, 2]
#include "Recorder.h"
#include "vendor/HCNetSdk.h"
#include "vendor/PlayCtrlSdk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace Talvenix;

namespace {

// Defaults, replaced in main by the second and third arguments, clamped to 0 to 16.
int SubStreams = 16;
int MainStreams = 2;

// port is set in the stream callback and taken back by main, and pictures is counted in the decode
// callback and read by main, so both are atomic.
struct Viewer
{
    std::atomic<LONG> port { -1 };
    std::atomic<int> pictures { 0 };
    LONG handle = -1;
};

void decoded(LONG, char *, LONG, FRAME_INFO *info, void *user, void *)
{
    // Only frames of type T_YV12 count as pictures.
    if (info->nType == T_YV12)
        ++static_cast<Viewer *>(user)->pictures;
}

// Opens a play port once, on the header; data arriving before it, or after getPort failed, is
// dropped, as port is still -1.
void streamData(LONG, DWORD type, BYTE *buffer, DWORD size, void *user)
{
    auto *viewer = static_cast<Viewer *>(user);
    const PlayCtrlSdk &play = PlayCtrlSdk::instance();
    if (type == NET_DVR_SYSHEAD) {
        LONG port = -1;
        if (!play.getPort(&port))
            return;
        play.setStreamOpenMode(port, STREAME_REALTIME);
        // Buffer of 0x100000 bytes, 1 MiB, in the realtime mode set the line before.
        play.openStream(port, buffer, size, 0x100000);
        play.setDecCallBackMend(port, decoded, viewer);
        play.play(port, nullptr);
        // Published last, so data is never fed to a port not yet opened and playing.
        viewer->port = port;
    } else if (type == NET_DVR_STREAMDATA) {
        // Retries every 500 µs while the decoder refuses the data; port turning -1 at the end also
        // ends the wait.
        while (viewer->port >= 0 && !play.inputData(viewer->port, buffer, size))
            QThread::usleep(500);
    }
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Includes the emulated recorder, which runs in this process.
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

LONG login(const NorvaleSim::Recorder &recorder)
{
    NET_DVR_USER_LOGIN_INFO info;
    NET_DVR_DEVICEINFO_V40 device;
    std::memset(&info, 0, sizeof info);
    std::memset(&device, 0, sizeof device);
    std::strncpy(info.sDeviceAddress, recorder.config().address.c_str(), 128);
    info.wPort = recorder.port();
    std::strncpy(info.sUserName, "admin", 32);
    std::strncpy(info.sPassword, "admin123", 32);
    return HCNetSdk::instance().loginV40(&info, &device);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
    SubStreams = argc > 2 ? std::clamp(std::atoi(argv[2]), 0, 16) : SubStreams;
    MainStreams = argc > 3 ? std::clamp(std::atoi(argv[3]), 0, 16) : MainStreams;
    VendorLibrary::setDirectory(QStringLiteral(NORVALE_SDK_DIR));
    HCNetSdk &sdk = HCNetSdk::instance();
    sdk.init();

    NorvaleSim::RecorderConfig config;
    config.address = "127.0.0.41";
    config.channelNames.clear();
    // Sub and main stream i share channel i, so the larger count is needed: 16 and 2 give 16.
    for (int i = 1; i <= std::max(SubStreams, MainStreams); ++i)
        config.channelNames.push_back("Camera " + std::to_string(i));
    config.maxSessions = 4;
    NorvaleSim::Recorder recorder(config);
    if (!recorder.start()) {
        std::fprintf(stderr, "recorder did not start\n");
        return 1;
    }
    const LONG userId = login(recorder);
    if (userId < 0) {
        std::fprintf(stderr, "login failed: %u\n", sdk.lastError());
        return 1;
    }

    // Held by pointer, so the address given to realPlayV40 stays fixed as the vector grows.
    std::vector<std::unique_ptr<Viewer>> viewers;
    for (int i = 0; i < SubStreams + MainStreams; ++i) {
        auto viewer = std::make_unique<Viewer>();
        NET_DVR_PREVIEWINFO preview;
        std::memset(&preview, 0, sizeof preview);
        // Sub streams (type 1) take channels from 1; main streams (type 0) start at 1 again: by
        // default viewers 16 and 17 play channels 1 and 2.
        preview.lChannel = i < SubStreams ? i + 1 : i - SubStreams + 1;
        preview.dwStreamType = i < SubStreams ? 1 : 0;
        preview.dwDisplayBufNum = 1;
        viewer->handle = sdk.realPlayV40(userId, &preview, streamData, viewer.get());
        viewers.push_back(std::move(viewer));
    }

    QThread::sleep(2); // encoders and decoders warm up
    std::vector<int> before;
    for (const auto &viewer : viewers)
        before.push_back(viewer->pictures);
    const double cpuBefore = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    QThread::sleep(static_cast<unsigned long>(seconds));
    const double wall = timer.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpuBefore;

    // 1e9 lies above any rate, so the first stream of each kind sets its lowest.
    double lowestSub = 1e9, lowestMain = 1e9, total = 0;
    for (std::size_t i = 0; i < viewers.size(); ++i) {
        const double fps = (viewers[i]->pictures - before[i]) / wall;
        total += fps;
        double &lowest = int(i) < SubStreams ? lowestSub : lowestMain;
        lowest = std::min(lowest, fps);
    }
    std::printf("streams: %d sub (%dx%d) + %d main (%dx%d), %d s\n", SubStreams, config.subStream.width,
                config.subStream.height, MainStreams, config.mainStream.width, config.mainStream.height, seconds);
    if (SubStreams > 0)
        std::printf("lowest sub stream: %.1f fps\n", lowestSub);
    if (MainStreams > 0)
        std::printf("lowest main stream: %.1f fps\n", lowestMain);
    std::printf("all: %.0f pictures/s\n", total);
    // total is a sum of rates, so pictures are total × wall: 18 streams at 25 fps over 10 s make
    // 4500.
    std::printf("CPU: %.2f cores (emulator and client in one process), %.2f ms per picture\n", cpu / wall,
                total > 0 ? cpu * 1000.0 / (total * wall) : 0.0);

    for (const auto &viewer : viewers) {
        sdk.stopRealPlay(viewer->handle);
        // exchange sets -1 before the port is stopped, so a callback waiting in inputData gives up
        // first.
        const LONG port = viewer->port.exchange(-1);
        if (port >= 0) {
            PlayCtrlSdk::instance().stop(port);
            PlayCtrlSdk::instance().closeStream(port);
            PlayCtrlSdk::instance().freePort(port);
        }
    }
    sdk.logout(userId);
    sdk.cleanup();
    recorder.stop();
    return 0;
}
