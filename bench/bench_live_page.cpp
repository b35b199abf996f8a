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
// pictures without a GPU costs).
//
//   bench_live_page [seconds, 20] [panes, 16 or 1] [hidden | alone]
//
// The window draws as the program would on this machine; NORVALE_RENDERING=opengl or
// =software chooses.
//
// norvale-sim's recorders listen on fixed loopback addresses: nothing else may run one.
#include "LiveChannelPlayer.h"
#include "Recorder.h"
#include "RecorderFarm.h"
#include "SimClient.h"
#include "BackendService.h"
#include "VendorLibrary.h"
#include "helper/Application.h"
#include "helper/RenderingBackend.h"
#include "helper/SettingsHelper.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVideoSink>

#include <sys/resource.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

constexpr int kMostPanes = 16;
constexpr int kFps = 25;
// Sixteen Hikvision channels: their sub streams are the small ones.
const QStringList kRecorders{"N001", "N003", "N009"};

// The window hosts the page and plays its first 16 Hikvision channels once they are listed.
const char *kDocument = R"(
import QtQuick
import FluentUI
import "qrc:/qml/global"

FluWindow {
    id: window

    property size paneSize

    function showFirstAlone() {
        loader.item.wall.toggleSingle(0)
    }

    width: 1920
    height: 1080
    title: "bench_live_page"
    Component.onCompleted: {
        GlobalModel.apiBaseUrl = benchApi
        GlobalModel.userToken = benchToken
        GlobalModel.orgId = benchOrgId
        PlayerSetting.saveVideoSplitCount(16)
        loader.url = "qrc:/qml/page/T_Live.qml"
    }

    FluLoader {
        id: loader

        anchors.fill: parent
        animationEnabled: false
    }

    Timer {
        interval: 200
        repeat: true
        running: true
        onTriggered: {
            const page = loader.item
            if (!page || page.query.rows.length === 0)
                return
            running = false
            page.wall.setPaneCount(benchPanes)
            page.wall.isMainStream = benchPanes === 1
            page.wall.channels = page.query.rows.filter(row => benchRecorders.indexOf(row.nvrId) >= 0).slice(0, benchPanes)
            page.wall.playPage(1)
            window.paneSize = Qt.size(page.wall.pane(0).width, page.wall.pane(0).height)
        }
    }
}
)";

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString statusField(const QString &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name.toLatin1() + ':'))
            return QString::fromLatin1(line.mid(name.size() + 1)).simplified();
    }
    return {};
}

// The live players of the panes below `item`.
QList<Talvenix::LiveChannelPlayer *> players(QQuickItem *item)
{
    QList<Talvenix::LiveChannelPlayer *> found = item->findChildren<Talvenix::LiveChannelPlayer *>(Qt::FindDirectChildrenOnly);
    for (QQuickItem *child : item->childItems())
        found += players(child);
    return found;
}

// Pictures that reached a pane's sink, and those of them a rendered frame carried.
struct PaneCount
{
    std::atomic<long> received{0};
    std::atomic<bool> fresh{false};
    long shown = 0;
};

class PictureCounter
{
public:
    explicit PictureCounter(QQuickWindow *window)
    {
        for (auto *player : players(window->contentItem())) {
            QVideoSink *sink = player->videoSink();
            if (!sink)
                continue;
            auto count = std::make_unique<PaneCount>();
            PaneCount *raw = count.get();
            // The frame worker sets pictures from its own thread.
            QObject::connect(sink, &QVideoSink::videoFrameChanged, sink, [raw] {
                ++raw->received;
                raw->fresh = true;
            }, Qt::DirectConnection);
            m_panes.push_back(std::move(count));
        }
        QObject::connect(window, &QQuickWindow::afterRendering, window, [this] {
            ++m_frames;
            for (auto &pane : m_panes) {
                if (pane->fresh.exchange(false))
                    ++pane->shown;
            }
        }, Qt::DirectConnection);
    }

    long received() const
    {
        long sum = 0;
        for (const auto &pane : m_panes)
            sum += pane->received;
        return sum;
    }

    // Read on the GUI thread while the render loop is basic (QSG_RENDER_LOOP=basic).
    long shown() const
    {
        long sum = 0;
        for (const auto &pane : m_panes)
            sum += pane->shown;
        return sum;
    }

    int panes() const { return int(m_panes.size()); }
    long frames() const { return m_frames; }

private:
    // A pane holds its player as a plain child object, not as an item.
    std::vector<std::unique_ptr<PaneCount>> m_panes;
    long m_frames = 0;
};

void waitFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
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
    for (const QString &id : kRecorders) {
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

void compareWithFfmpeg(const QString &folder, int panes, int seconds, const QSize &paneSize)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        out() << "ffmpeg: not installed, no comparison\n";
        return;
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
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ORVA"));
    QCoreApplication::setApplicationName(QStringLiteral("NorvaleBench"));
    SettingsHelper::getInstance()->init(argv);
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 20;
    const int panes = argc > 2 && atoi(argv[2]) == 1 ? 1 : kMostPanes;
    const QByteArray mode = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    const bool hidden = mode == "hidden";
    const bool alone = mode == "alone";
    const bool software = RenderingBackend::choose() == QSGRendererInterface::Software;
    Talvenix::VendorLibrary::setDirectory(QStringLiteral(NORVALE_BIN_DIR));

    QTemporaryDir data;
    QProcess sim;
    sim.setProcessChannelMode(QProcess::SeparateChannels);
    sim.start(QStringLiteral(NORVALE_SIM_PATH), {"--data", data.path(), "--fresh", "--api-port", "0", "--voice-port", "0"});
    const QString baseUrl = SimClient::waitForBaseUrl(sim);
    QNetworkAccessManager network;
    const QJsonObject user = baseUrl.isEmpty() ? QJsonObject() : SimClient::login(network, baseUrl, QStringLiteral("admin"));
    if (user.value("token").toString().isEmpty()) {
        out() << "norvale-sim did not come up: " << sim.readAllStandardError() << '\n';
        return 1;
    }

    Application::registerQmlTypes();
    QQmlEngine engine;
    Application::addImportPaths(&engine);
    Application::setRootContext(&engine);
    engine.rootContext()->setContextProperty("benchApi", baseUrl);
    engine.rootContext()->setContextProperty("benchToken", user.value("token").toString());
    engine.rootContext()->setContextProperty("benchOrgId", user.value("organizeId").toString());
    engine.rootContext()->setContextProperty("benchRecorders", kRecorders);
    engine.rootContext()->setContextProperty("benchPanes", panes);
    QQmlComponent component(&engine);
    component.setData(kDocument, QUrl(QStringLiteral("qrc:/bench/LivePage.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        out() << "the page did not load: " << component.errorString() << '\n';
        return 1;
    }
    if (!hidden)
        window->show();

    // Connecting and the first key pictures. The page shows its window maximised itself.
    waitFor(8000);
    if (hidden) {
        window->hide();
        // Panes of a hidden window take no pictures; here they do, to cost what the
        // pictures cost up to the sinks.
        for (auto *player : players(window->contentItem()))
            player->setShowsPictures(true);
    }
    if (alone)
        QMetaObject::invokeMethod(window, "showFirstAlone");
    PictureCounter counter(window);
    const long receivedBefore = counter.received();
    const long shownBefore = counter.shown();
    const long framesBefore = counter.frames();
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    const long faultsBefore = pageFaults();
    QElapsedTimer clock;
    clock.start();
    waitFor(seconds * 1000);
    const double elapsed = double(clock.elapsed()) / 1000.0;
    const double cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    const long faults = pageFaults() - faultsBefore;
    const long pictures = counter.received() - receivedBefore;
    const double received = double(counter.received() - receivedBefore) / elapsed;
    const double shown = double(counter.shown() - shownBefore) / elapsed;
    const double frames = double(counter.frames() - framesBefore) / elapsed;

    const QSize paneSize = window->property("paneSize").toSizeF().toSize();
    out() << "live page, " << panes << (panes > 1 ? " panes of sub streams" : " pane of a main stream")
          << " playing for " << QString::number(elapsed, 'f', 1) << " s, "
          << (hidden ? "window hidden (no drawing)" : software ? "drawn by the software renderer" : "drawn with OpenGL")
          << (alone ? ", the first pane shown alone" : "")
          << ", pane " << paneSize.width() << "x" << paneSize.height() << "\n"
          << "  client CPU (this process): " << QString::number(100.0 * cpu / elapsed, 'f', 1) << " % of one core, "
          << QString::number(pictures > 0 ? 1000.0 * cpu / double(pictures) : 0.0, 'f', 2) << " ms per picture\n"
          << "  page faults: " << QString::number(pictures > 0 ? double(faults) / double(pictures) : 0.0, 'f', 1)
          << " per picture\n"
          << "  pictures sent by the recorders: " << panes * kFps << " /s\n"
          << "  pictures received by the panes' sinks: " << QString::number(received, 'f', 1) << " /s\n"
          << "  pictures shown: " << QString::number(shown, 'f', 1) << " /s ("
          << QString::number(received > 0 ? 100.0 * shown / received : 0.0, 'f', 1) << " % of those received), in "
          << QString::number(frames, 'f', 1) << " window frames /s\n"
          << "  memory: resident " << statusField("VmRSS") << ", peak " << statusField("VmHWM") << '\n';
    out().flush();

    root.reset();
    sim.terminate();
    sim.waitForFinished(5000);
    QTemporaryDir dumps;
    compareWithFfmpeg(dumps.path(), panes, seconds, paneSize);
    return 0;
}
