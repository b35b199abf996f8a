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
        LiveJourney::playLivePageAndExit(*m_driver, 2);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_driver->runningLoggedProcesses(), 0);
        QVERIFY(m_driver->stopSim());
    }
};

// Screenshots of the X screen are taken through Qt, which needs a GUI application.
QTEST_MAIN(TestMainPath)
#include "tst_mainpath.moc"
