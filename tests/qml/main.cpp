#include "CriticalMessages.h"
#include "LoopbackServer.h"
#include "helper/Application.h"
#include "helper/SettingsHelper.h"

#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest>

// The documents under test see the same module and root-context objects as the program.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName("ORVA");
        QCoreApplication::setApplicationName("NorvaleQmlTest");
        static char program[] = "Norvale";
        static char *argv[] = {program, nullptr};
        SettingsHelper::getInstance()->init(argv);
        Application::registerQmlTypes();
        qmlRegisterType<CriticalMessages>("NorvaleTest", 1, 0, "CriticalMessages");
        qmlRegisterType<LoopbackServer>("NorvaleTest", 1, 0, "LoopbackServer");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Application::addImportPaths(engine);
        Application::setRootContext(engine);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(norvale, Setup)
#include "main.moc"
