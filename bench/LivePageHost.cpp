/*
 * Hosts the program's QML pages in a window of the bench process, logged in to a simulator run as
 * a child process. start() launches the simulator with a temporary data directory and ports it
 * picks itself, reads its base URL and logs in. It then builds a QML engine whose root context
 * carries the URL, token, organisation and recorder ids, and creates the embedded window document
 * from them. After that, every page action goes through QMetaObject::invokeMethod on a function of
 * that document, with QVariant arguments and results, while players() and sinks() walk the
 * window's item tree. ProcessFigures and cpuSeconds read memory, threads, open files and CPU time
 * from /proc and getrusage.
 */
#include "LivePageHost.h"

#include "device/WorkDevice.h"
#include "helper/Application.h"
#include "helper/SettingsHelper.h"
#include "live/LiveChannelPlayer.h"
#include "SimClient.h"
#include "vendor/VendorLibrary.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <sys/resource.h>

namespace {

// The window document is one window with one loader, and its functions are how the C++ side drives
// the pages. Functions reached through call() return a value, often just true, because call()
// always asks for one. pageReady() is true once the loaded page exists and, for a page marked as
// listing, its query has at least one row.
const char *kDocument = R"(
import QtQuick
import FluentUI
import "qrc:/qml/global"

FluWindow {
    id: window

    // The tour lists its channels only once it is started.
    readonly property var pages: ({
        live: { url: "qrc:/qml/page/T_Live.qml", lists: true },
        playback: { url: "qrc:/qml/page/T_PlayBack.qml", lists: true },
        tour: { url: "qrc:/qml/page/T_VideoLooping.qml", lists: false }
    })
    property string pageName: ""

    function showPage(name) {
        window.pageName = name
        loader.url = window.pages[name].url
    }

    function pageReady() {
        const page = loader.item
        return page !== null && (!window.pages[window.pageName].lists || page.query.rows.length > 0)
    }

    function play(panes) {
        return window.playRows(loader.item.query.rows.filter(row => hostRecorders.indexOf(row.nvrId) >= 0).slice(0, panes),
                               panes === 1)
    }

    function playRows(rows, main) {
        const wall = loader.item.wall
        wall.setPaneCount(rows.length)
        wall.isMainStream = main
        wall.channels = rows
        wall.playPage(1)
        return Qt.size(wall.pane(0).width, wall.pane(0).height)
    }

    function stopAll() {
        loader.item.wall.stopAll()
    }

    function showFirstAlone() {
        loader.item.wall.toggleSingle(0)
    }

    // The live list's rows of recorder `nvrId`.
    function channelRows(nvrId) {
        return loader.item.query.rows.filter(row => row.nvrId === nvrId)
    }

    // What a double click on that list's row does, the first pane selected.
    function doubleClickChannel(nvrId, index, mainStream) {
        const wall = loader.item.wall
        wall.isMainStream = mainStream
        wall.nSelGrid = 0
        wall.playChannel(window.channelRows(nvrId)[index])
        return true
    }

    function paneSink(index) {
        return loader.item.wall.pane(index).player.videoSink
    }

    function pageShown(name) {
        window.showPage(name)
        return true
    }

    function paneCount() {
        return loader.item && loader.item.wall ? loader.item.wall.paneCount : 0
    }

    // Pane `index`'s camera.
    function paneCamera(index) {
        const pane = loader.item.wall.pane(index)
        return { nvrId: pane._nvrid, channel: pane._channel, playing: pane.isPlaying, type: pane._devicetype,
                 mainStream: pane.isMainStream }
    }

    // The tour with `panes` panes on its first screen, moving on only when told.
    function startTour(panes) {
        const page = loader.item
        page.wall.setPaneCount(panes)
        page.loopInterval = 3600
        page.startLoop()
        return true
    }

    function tourBusy() {
        return loader.item.isLoading
    }

    // How many panes the tour's next screen fills.
    function nextTourScreen() {
        const page = loader.item
        const next = page.currentPage + 1 > page.totalPages ? 1 : page.currentPage + 1
        return Math.min(page.pageSize, page.totalChannels - (next - 1) * page.pageSize)
    }

    // What the tour's own timer does shortly before its tick.
    function prepareTourScreen() {
        loader.item.prepareNextScreen()
        return true
    }

    function tourTick() {
        loader.item.switchScreen()
        return true
    }

    // The other stream by a stop and a start, as a pane paused and played again does.
    function restartOnOtherStream(index) {
        const pane = loader.item.wall.pane(index)
        pane.isMainStream = !pane.isMainStream
        pane.pause()
        pane.restart()
        return true
    }

    // One of pane `index`'s own actions, as its button gives it.
    function triggerPaneAction(index, name) {
        loader.item.wall.pane(index).chrome.allActions.find(action => action.name === name).triggered()
        return true
    }

    function switchStream(index) {
        return window.triggerPaneAction(index, "stream")
    }

    // A replay of the list's row of recorder `nvrId` in the first pane, from `minutes` of
    // the replay page's day.
    function replayChannel(nvrId, index, minutes) {
        const page = loader.item
        page.updateTimeSliderValue(minutes)
        page.wall.nSelGrid = 0
        page.wall.playChannel(window.channelRows(nvrId)[index])
        return true
    }

    // The replay page's timeline, its handle let go at `minutes`.
    function releaseTimeline(minutes) {
        loader.item.timeline.released(minutes)
        return true
    }

    function replayDay() {
        return loader.item.selectedDate
    }

    width: 1920
    height: 1080
    title: "LivePageHost"
    Component.onCompleted: {
        GlobalModel.apiBaseUrl = hostApi
        GlobalModel.userToken = hostToken
        GlobalModel.orgId = hostOrgId
    }

    FluLoader {
        id: loader

        anchors.fill: parent
        animationEnabled: false
    }
}
)";

// Recursive walk: at each item, the players among its direct non-item children, then each child
// item's subtree; an item without child items ends the recursion.
QList<Talvenix::LiveChannelPlayer *> playersBelow(QQuickItem *item)
{
    // A pane holds its player as a plain child object, not as an item.
    QList<Talvenix::LiveChannelPlayer *> found
        = item->findChildren<Talvenix::LiveChannelPlayer *>(Qt::FindDirectChildrenOnly);
    for (QQuickItem *child : item->childItems())
        found += playersBelow(child);
    return found;
}

QString statusField(const QByteArray &status, const QByteArray &name)
{
    // Matches on the name plus its colon, and returns the rest with whitespace collapsed: "VmRSS:
    // 10240 kB" gives "10240 kB". An absent field gives an empty string.
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(name + ':'))
            return QString::fromLatin1(line.mid(name.size() + 1)).simplified();
    }
    return {};
}

} // namespace

void LivePageHost::prepareApplication(char *argv[])
{
    // Set before init(), so any paths it resolves through QStandardPaths are the test-mode ones.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("ORVA"));
    QCoreApplication::setApplicationName(QStringLiteral("NorvaleBench"));
    SettingsHelper::getInstance()->init(argv);
}

LivePageHost::LivePageHost() = default;

LivePageHost::~LivePageHost()
{
    // Root object before its engine, and both before the simulator is terminated; the wait for its
    // exit is bounded at 5 s.
    m_root.reset();
    m_engine.reset();
    m_sim.terminate();
    m_sim.waitForFinished(5000);
}

QString LivePageHost::start(const QStringList &simArguments)
{
    Talvenix::VendorLibrary::setDirectory(QStringLiteral(NORVALE_BIN_DIR));
    m_sim.setProcessChannelMode(QProcess::SeparateChannels);
    // Port 0 leaves the choice of ports to the simulator, which is why the base URL has to be read
    // back from it; the caller's arguments come after these.
    m_sim.start(QStringLiteral(NORVALE_SIM_PATH),
                QStringList{"--data", m_data.path(), "--fresh", "--api-port", "0", "--voice-port", "0"} + simArguments);
    // Empty when the process reported no URL, and login is then skipped.
    const QString baseUrl = SimClient::waitForBaseUrl(m_sim);
    m_network = std::make_unique<QNetworkAccessManager>();
    const QJsonObject user = baseUrl.isEmpty() ? QJsonObject() : SimClient::login(*m_network, baseUrl, "admin");
    // A missing token covers both a missing URL and a failed login; the simulator's stderr goes
    // back as the reason.
    if (user.value("token").toString().isEmpty())
        return QStringLiteral("norvale-sim did not come up: ") + QString::fromUtf8(m_sim.readAllStandardError());

    // Registered before the engine is made, as the document's imports need these types.
    Application::registerQmlTypes();
    // Sessions outlive their last pane as long as the program lets them.
    Talvenix::WorkDevice::GetInstance()->setGracePeriod(Talvenix::WorkDevice::kProgramGraceMs);
    m_engine = std::make_unique<QQmlEngine>();
    Application::addImportPaths(m_engine.get());
    Application::setRootContext(m_engine.get());
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty("hostApi", baseUrl);
    context->setContextProperty("hostToken", user.value("token").toString());
    context->setContextProperty("hostOrgId", user.value("organizeId").toString());
    // All four are set before create(), because the document's Component.onCompleted and play()
    // read them.
    context->setContextProperty("hostRecorders", recorders());
    QQmlComponent component(m_engine.get());
    component.setData(kDocument, QUrl(QStringLiteral("qrc:/bench/LivePageHost.qml")));
    m_root.reset(component.create());
    // A null cast covers both a failed creation and a root that is not a window.
    m_window = qobject_cast<QQuickWindow *>(m_root.get());
    return m_window ? QString() : QStringLiteral("the window did not load: ") + component.errorString();
}

QString LivePageHost::openLivePage(bool shown)
{
    const QString failure = start();
    if (!failure.isEmpty())
        return failure;
    if (shown)
        m_window->show();
    return showPage(QStringLiteral("live")) ? QString() : QStringLiteral("the live page listed no channels");
}

bool LivePageHost::showPage(const QString &page)
{
    // Polls pageReady every 50 ms for up to 20 s, running the event loop between polls so loading
    // and network replies can proceed.
    QMetaObject::invokeMethod(m_window, "showPage", Q_ARG(QVariant, page));
    for (int waited = 0; waited < 20000; waited += 50) {
        QVariant ready;
        QMetaObject::invokeMethod(m_window, "pageReady", Q_RETURN_ARG(QVariant, ready));
        if (ready.toBool())
            return true;
        waitFor(50);
    }
    return false;
}

QSize LivePageHost::play(int panes)
{
    QVariant size;
    QMetaObject::invokeMethod(m_window, "play", Q_RETURN_ARG(QVariant, size), Q_ARG(QVariant, panes));
    // The document returns Qt.size, which comes back as a QSizeF in the QVariant and is rounded to
    // a QSize.
    return size.toSizeF().toSize();
}

QSize LivePageHost::playRows(const QVariantList &rows, bool mainStream)
{
    QVariant size;
    QMetaObject::invokeMethod(m_window, "playRows", Q_RETURN_ARG(QVariant, size), Q_ARG(QVariant, rows),
                              Q_ARG(QVariant, mainStream));
    return size.toSizeF().toSize();
}

void LivePageHost::stopAll()
{
    QMetaObject::invokeMethod(m_window, "stopAll");
}

void LivePageHost::showFirstAlone()
{
    QMetaObject::invokeMethod(m_window, "showFirstAlone");
}

QVariant LivePageHost::call(const char *function, const QVariantList &arguments)
{
    QVariant result;
    // Pads the list to three entries so that argument(0) to argument(2) stay in range, while only
    // as many as were given are passed. One argument gives [a, empty, empty] and takes case 1;
    // beyond three, only the first three go through the default case.
    const QVariantList given = arguments + QVariantList(3 - qMin(3, int(arguments.size())));
    // Q_ARG refers to the element of `given`, which outlives the call.
    const auto argument = [&](int index) { return Q_ARG(QVariant, given.at(index)); };
    switch (arguments.size()) {
    // The result stays an invalid QVariant if the document has no such function.
    case 0: QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result)); break;
    case 1: QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result), argument(0)); break;
    case 2:
        QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result), argument(0), argument(1));
        break;
    default:
        QMetaObject::invokeMethod(m_window, function, Q_RETURN_ARG(QVariant, result), argument(0), argument(1),
                                  argument(2));
    }
    return result;
}

QList<Talvenix::LiveChannelPlayer *> LivePageHost::players() const
{
    // Searched anew from the content item at each call, so the list follows pages and pane counts
    // as they change.
    return playersBelow(m_window->contentItem());
}

QList<QVideoSink *> LivePageHost::sinks() const
{
    QList<QVideoSink *> found;
    for (auto *player : players()) {
        // Players without a sink are left out, so this list can be shorter than players() and its
        // indices need not match.
        if (player->videoSink())
            found.append(player->videoSink());
    }
    return found;
}

QStringList LivePageHost::recorders()
{
    return {"N001", "N003", "N009"};
}

void LivePageHost::waitFor(int ms)
{
    QEventLoop loop;
    // A nested event loop keeps timers, network replies and QML running during the wait.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

ProcessFigures ProcessFigures::now()
{
    ProcessFigures figures;
    // When the file cannot be opened, the three fields stay 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QByteArray text = status.readAll();
        // Values end in a unit; the first space-separated part is the number, so "10240 kB" gives
        // 10240.
        figures.residentKb = statusField(text, "VmRSS").section(' ', 0, 0).toLong();
        figures.peakKb = statusField(text, "VmHWM").section(' ', 0, 0).toLong();
        figures.threads = statusField(text, "Threads").toInt();
    }
    // Each entry is one open descriptor; QDir::System keeps the links whose targets are not plain
    // files.
    figures.files = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
    return figures;
}

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    // User and system times are added, seconds and microseconds separately: 1 s 600000 µs plus 0 s
    // 500000 µs gives 2.1.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
