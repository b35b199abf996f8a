/*
 * Starts and ends the program in one fixed sequence. Environment variables and the application
 * identity are set before the QApplication exists. Crash capture is installed first and prepared
 * again once the identity is known, and settings and logging read argv before the event loop. The
 * native QML types, the import path and the root-context objects are in place before the root
 * document loads, and a failed load of that document ends the loop with -1. After exec returns,
 * the engine is destroyed before the work device registry closes its sessions, the exit waits a
 * bounded time for logouts, and the application object goes last.
 */
#include "helper/Application.h"

#include "component/CircularReveal.h"
#include "component/FileWatcher.h"
#include "component/OpenGLItem.h"
#include "component/SoftwareVideoOutput.h"
#include "component/VideoSinkGuard.h"
#include "component/TrayIcon.h"
#include "device/SessionEnding.h"
#include "device/WorkDevice.h"
#include "helper/AppInfo.h"
#include "helper/CrashCapture.h"
#include "helper/InitializrHelper.h"
#include "helper/Log.h"
#include "helper/network/Network.h"
#include "helper/network/NetworkCallable.h"
#include "helper/network/NetworkParams.h"
#include "helper/network/NetworkType.h"
#include "helper/RenderingBackend.h"
#include "helper/SettingsHelper.h"
#include "helper/TranslateHelper.h"
#include "helper/Version.h"
#include "device/WorkDevice.h"
#include "live/LiveChannelChoice.h"
#include "live/LiveChannelPlayer.h"
#include "log/LogCategories.h"
#include "playback/PlayBackChannelPlayer.h"
#include "playback/RecordingDownload.h"
#include "playback/RecordingSearch.h"
#include "sound/AudioRecorder.h"

#include <QApplication>
#include <QIcon>
#include <QJSEngine>
#include <QJSValue>
#include <QProcess>
#include <QQmlEngine>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml/qqml.h>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

// The "FluentUI" module is a static plug-in; its documents live under qrc:/qt/qml.
Q_IMPORT_QML_PLUGIN(FluentUIPlugin)

namespace {

// How long the exit waits for logouts: recorders that answer get theirs, and a silent
// one keeps the exit within 3 s.
constexpr int kFarewellWaitMs = 2500;

// Must run before the QApplication is constructed, because the platform and style variables are
// read while the GUI application and its controls start.
void setEnvironment()
{
#ifdef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "windows:darkmode=2");
#endif
    // Elsewhere the platform stays the user's (or the test set-up's) choice: xcb,
    // wayland and offscreen all work, and there is no dark-mode switch to pass.
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
}

// The organization and application names set here feed the standard data locations, which is why
// run calls CrashCapture::prepare only after this.
void setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ORVA"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("https://orva.example.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvale"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kelmora"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Version::kApplication));
}

// objectCreated reports a null object when a document fails to create. Only the root URL counts,
// so failures of other components loaded by this engine are ignored. The connection is queued so
// the lambda runs inside the event loop: QCoreApplication::exit called before exec starts has no
// effect, and this way exec returns -1.
void quitOnBrokenRoot(QQmlApplicationEngine &engine, const QUrl &root)
{
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &engine,
        [root](QObject *object, const QUrl &url) {
            if (!object && url == root) {
                qCCritical(lcShell) << "root document failed to load:" << url;
                QCoreApplication::exit(-1);
            }
        },
        Qt::QueuedConnection);
}

} // namespace

// Every registration shares this uri and version 1.0, and the string names are what documents
// refer to, so renaming one breaks the documents that use it.
void Application::registerQmlTypes()
{
    const char uri[] = "Norvale";
    qmlRegisterType<CircularReveal>(uri, 1, 0, "CircularReveal");
    qmlRegisterType<FileWatcher>(uri, 1, 0, "FileWatcher");
    qmlRegisterType<NetworkCallable>(uri, 1, 0, "NetworkCallable");
    qmlRegisterType<NetworkParams>(uri, 1, 0, "NetworkParams");
    qmlRegisterType<OpenGLItem>(uri, 1, 0, "OpenGLItem");
    qmlRegisterType<SoftwareVideoOutput>(uri, 1, 0, "SoftwareVideoOutput");
    qmlRegisterType<VideoSinkGuard>(uri, 1, 0, "VideoSinkGuard");
    // How the windows draw is settled before the first one exists and holds for the run.
    qmlRegisterSingletonType(uri, 1, 0, "RenderingBackend", [](QQmlEngine *, QJSEngine *script) {
        // The lambda runs when an engine first asks for the singleton, and the boolean is copied
        // into a plain script object, so QML sees whatever isSoftware returns at that moment.
        QJSValue backend = script->newObject();
        backend.setProperty(QStringLiteral("software"), RenderingBackend::isSoftware());
        return backend;
    });
    qmlRegisterType<TrayIcon>(uri, 1, 0, "TrayIcon");
    // Only NetworkType's enums and flags are exposed; QML that tries to create a NetworkType gets
    // the given message as an error.
    qmlRegisterUncreatableMetaObject(NetworkType::staticMetaObject, uri, 1, 0, "NetworkType",
                                     QStringLiteral("Access to enums & flags only"));
    qmlRegisterType<Talvenix::LiveChannelPlayer>(uri, 1, 0, "LiveChannelPlayer");
    // The tables ask the panes' own rule which rows may offer replay.
    qmlRegisterSingletonType<Talvenix::LiveChannelChoice>(
        uri, 1, 0, "LiveChannelChoice", [](QQmlEngine *, QJSEngine *) { return new Talvenix::LiveChannelChoice; });
    // The tours log in ahead of their next screen.
    qmlRegisterSingletonType<Talvenix::WorkDevice>(uri, 1, 0, "WorkDevice", [](QQmlEngine *, QJSEngine *) {
        Talvenix::WorkDevice *registry = Talvenix::WorkDevice::GetInstance();
        // CppOwnership keeps the engine from deleting the shared registry when the engine is
        // destroyed; run still calls CloseAll on it after engine.reset().
        QJSEngine::setObjectOwnership(registry, QJSEngine::CppOwnership);
        return registry;
    });
    qmlRegisterType<Talvenix::PlayBackChannelPlayer>(uri, 1, 0, "PlayBackChannelPlayer");
    qmlRegisterType<Talvenix::AudioRecorder>(uri, 1, 0, "AudioRecorder");
    qmlRegisterType<Talvenix::RecordingSearch>(uri, 1, 0, "RecordingSearch");
    qmlRegisterType<Talvenix::RecordingDownload>(uri, 1, 0, "RecordingDownload");
}

void Application::addImportPaths(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
}

void Application::setRootContext(QQmlEngine *engine)
{
    QQmlContext *context = engine->rootContext();
    // Context properties must be set before engine->load so the root document can resolve these
    // names while it is being created. The engine does not take ownership of these process-wide
    // objects.
    context->setContextProperty(QStringLiteral("AppInfo"), AppInfo::getInstance());
    context->setContextProperty(QStringLiteral("SettingsHelper"), SettingsHelper::getInstance());
    context->setContextProperty(QStringLiteral("InitializrHelper"), InitializrHelper::getInstance());
    context->setContextProperty(QStringLiteral("TranslateHelper"), TranslateHelper::getInstance());
    context->setContextProperty(QStringLiteral("Network"), Network::getInstance());
}

int Application::run(int argc, char *argv[], const QUrl &root)
{
    // Installed before anything else so faults during the rest of start-up are captured, although
    // the paths it prepares at this point come before the application identity exists.
    CrashCapture::install();
    setEnvironment();
    setIdentity();
    // Prepared again after setIdentity so the dump folder follows the organization and application
    // names.
    CrashCapture::prepare();
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // Both read argv before QApplication exists; level 4 is the most verbose rank, so debug
    // messages pass.
    SettingsHelper::getInstance()->init(argv);
    Log::setup(argv, QStringLiteral("Norvale"), 4);

    // QApplication keeps references to argc and argv, so both must outlive it. The unique_ptr lets
    // it be destroyed at a chosen point at the end of run.
    auto app = std::make_unique<QApplication>(argc, argv);
    // Chosen after the application exists and before any type registration or engine, so the
    // RenderingBackend singleton and every window see the final choice.
    RenderingBackend::choose();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/image/logo.png")));
    registerQmlTypes();
    // Set before any document can reach the registry through the WorkDevice singleton.
    Talvenix::WorkDevice::GetInstance()->setGracePeriod(Talvenix::WorkDevice::kProgramGraceMs);
    auto engine = std::make_unique<QQmlApplicationEngine>();
    addImportPaths(engine.get());
    TranslateHelper::getInstance()->init(engine.get());
    setRootContext(engine.get());
    // Connected before load so that a failure during the load itself is reported.
    quitOnBrokenRoot(*engine, root);
    engine->load(root);

    const int exitCode = QApplication::exec();
    // An exit code equal to kRestartCode starts a detached copy with the current arguments, and
    // this process then finishes its normal shutdown.
    if (exitCode == kRestartCode) {
        qCInfo(lcShell) << "restarting with" << QApplication::arguments();
        QProcess::startDetached(QApplication::applicationFilePath(), QApplication::arguments());
    }
    // Windows closed while exiting are deleted later; let them go while the engine lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The engine goes before CloseAll so that no document can still reach the devices while their
    // sessions end.
    engine.reset();
    // Recorders that answer see their sessions end; silent ones cannot hold the exit.
    Talvenix::WorkDevice::GetInstance()->CloseAll();
    // waitForAll returns false when the kFarewellWaitMs deadline passes with logouts still
    // pending; the process then ends anyway, and a warning records how many were left.
    if (!Talvenix::SessionEnding::waitForAll(QDeadlineTimer(kFarewellWaitMs)))
        qCWarning(lcShell) << "leaving with" << Talvenix::SessionEnding::running() << "logouts still waiting on recorders";
    // The application object is destroyed last, after the engine and the session wait.
    app.reset();
    return exitCode;
}
