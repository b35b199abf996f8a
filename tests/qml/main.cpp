#include "CriticalMessages.h"
#include "GuiWatchdog.h"
#include "helper/Application.h"
#include "helper/RenderingBackend.h"
#include "helper/SettingsHelper.h"
#include "ImageProbe.h"
#include "LoopbackServer.h"
#include "RouterExit.h"
#include "SimBackend.h"
#include "SimRecorderFarm.h"
#include "SimVoice.h"
#include "TestFiles.h"
#include "vendor/VendorLibrary.h"

#include <QApplication>
#include <QFileInfo>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtQuickTest>

// The documents under test see the same module and root-context objects as the program.
class Setup : public QObject
{
    Q_OBJECT

    // The document given with -input, without its folder and suffix.
    static QString testFileName()
    {
        const QStringList arguments = QCoreApplication::arguments();
        const qsizetype input = arguments.indexOf(QStringLiteral("-input"));
        return input >= 0 && input + 1 < arguments.size() ? QFileInfo(arguments.at(input + 1)).completeBaseName()
                                                          : QString();
    }

public Q_SLOTS:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName("ORVA");
        // Test files run side by side: each keeps its settings apart, or one would read
        // what another just wrote.
        QCoreApplication::setApplicationName(QStringLiteral("NorvaleQmlTest-") + testFileName());
        static char program[] = "Norvale";
        static char *argv[] = {program, nullptr};
        SettingsHelper::getInstance()->init(argv);
        // Panes reach the emulated recorders through the SDK stand-ins built beside the program.
        Talvenix::VendorLibrary::setDirectory(QStringLiteral(NORVALE_BIN_DIR));
        Application::registerQmlTypes();
        qmlRegisterType<CriticalMessages>("NorvaleTest", 1, 0, "CriticalMessages");
        qmlRegisterType<GuiWatchdog>("NorvaleTest", 1, 0, "GuiWatchdog");
        qmlRegisterType<ImageProbe>("NorvaleTest", 1, 0, "ImageProbe");
        qmlRegisterType<LoopbackServer>("NorvaleTest", 1, 0, "LoopbackServer");
        qmlRegisterType<SimBackend>("NorvaleTest", 1, 0, "SimBackend");
        qmlRegisterType<SimVoice>("NorvaleTest", 1, 0, "SimVoice");
        qmlRegisterType<RouterExit>("NorvaleTest", 1, 0, "RouterExit");
        qmlRegisterType<TestFiles>("NorvaleTest", 1, 0, "TestFiles");
        qmlRegisterType<SimRecorderFarm>("NorvaleTest", 1, 0, "SimRecorderFarm");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Application::addImportPaths(engine);
        Application::setRootContext(engine);
    }
};

int main(int argc, char **argv)
{
    // The program runs on a widgets application, which Qt.labs.platform needs for the tray
    // icon and its menu; the runner would otherwise make a plain GUI application.
    QApplication app(argc, argv);
    // The tests draw with Qt's default unless a run asks for one way of drawing.
    RenderingBackend::chooseIfAsked();
    // Requests run on the global thread pool, and so, in a test, may a backend that answers
    // in this process: on a two-core machine both threads can be taken by requests waiting
    // for answers that then cannot be given until the time-out. The program meets its
    // backend in another process.
    QThreadPool::globalInstance()->setMaxThreadCount(8);
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "norvale", nullptr, &setup);
}
#include "main.moc"
