#include "LiveJourney.h"
#include "ProgramDriver.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The real program against norvale-sim, as a user meets it: log in, open the live page,
// play four panes, see them move, and leave through the exit dialog.
class TestMainPath : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProgramDriver> m_driver;

private Q_SLOTS:
    void init()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on the X server that scripts/test starts");
        m_dir = std::make_unique<QTemporaryDir>();
        m_driver = std::make_unique<ProgramDriver>(m_dir->path());
    }

    void cleanup() { m_driver.reset(); }

    void logInPlayFourPanesAndExit()
    {
        QVERIFY(m_driver->startSim());
        // A user who chose four panes the last time.
        QSettings(m_driver->settingsFile(), QSettings::IniFormat).setValue("videoSplitCount", 4);
        m_driver->startProgram();

        QTRY_VERIFY_WITH_TIMEOUT(!ProgramDriver::loginWindow().isEmpty(), 30000);
        LiveJourney::logIn(QStringLiteral("admin"), QStringLiteral("123456"));
        QTRY_VERIFY_WITH_TIMEOUT(!ProgramDriver::mainWindow().isEmpty(), 30000);
        const QString window = ProgramDriver::mainWindow();
        const QRect geometry = ProgramDriver::geometry(window);
        QVERIFY2(geometry.width() >= 1000, "the navigation pane is open only in a wide window");

        QVERIFY(LiveJourney::playPage(window, geometry, 2));
        QVERIFY(LiveJourney::picturesMove(LiveJourney::paneCentres(geometry, 2), 10000));

        QProcess &program = m_driver->program();
        LiveJourney::exitProgram(window, geometry, program);
        QCOMPARE(program.state(), QProcess::NotRunning);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(m_driver->loggedProcesses().size(), 1);
        QCOMPARE(m_driver->runningLoggedProcesses(), 0);
        QVERIFY(m_driver->stopSim());
    }
};

// Screenshots of the X screen are taken through Qt, which needs a GUI application.
QTEST_MAIN(TestMainPath)
#include "tst_mainpath.moc"
