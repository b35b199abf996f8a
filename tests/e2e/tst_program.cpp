#include "ProgramDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

// The real program on the test set-up's X server: it must open its window, and after a
// crash its relaunched copy must offer the way back.
class TestProgram : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProgramDriver> m_driver;

    static QStringList windowsNamed(const QString &title) { return ProgramDriver::windowsNamed(title); }
    QList<qint64> loggedProcesses() const { return m_driver->loggedProcesses(); }
    QString dataDir() const { return m_driver->dataDir(); }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on the X server that scripts/test starts");
        m_dir = std::make_unique<QTemporaryDir>();
        m_driver = std::make_unique<ProgramDriver>(m_dir->path());
    }

    void cleanup()
    {
        m_driver.reset();
    }

    void opensItsWindow_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("title");
        QTest::newRow("normal start") << QStringList() << "\"Kelmora\"";
        QTest::newRow("after a crash") << QStringList{"-crashed=/tmp/crash_20261212_101010.dmp"}
                                       << "\"Friendly Reminder \u2014 Kelmora\"";
    }

    void opensItsWindow()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, title);
        m_driver->startProgram(args);
        QTRY_VERIFY_WITH_TIMEOUT(ProgramDriver::windowTree().contains(title), 30000);
        QCOMPARE(m_driver->program().state(), QProcess::Running);
    }

    void crashShowsTheCrashWindowAndRestartStartsAFreshCopy()
    {
        m_driver->startProgram();
        QProcess &program = m_driver->program();
        QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("Kelmora").isEmpty(), 30000);
        QVERIFY(::kill(pid_t(program.processId()), SIGSEGV) == 0);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);

        const QString crashTitle = QStringLiteral("Friendly Reminder");
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(crashTitle).size(), 1, 30000);
        const QStringList dumps = QDir(dataDir() + "/dmp").entryList({"*.dmp"}, QDir::Files);
        QCOMPARE(dumps.size(), 1);
        // A dump holds the program's memory: the user's alone.
        const auto file = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                          | QFileDevice::WriteUser;
        QCOMPARE(QFileInfo(dataDir() + "/dmp/" + dumps.first()).permissions(), file);
        QCOMPARE(QFileInfo(dataDir() + "/dmp").permissions(), file | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        QCOMPARE(loggedProcesses().size(), 2);

        // "Restart Program", the right of the two buttons at the bottom of the 300 by 400 window.
        // The window is mapped before its scene takes input, so a click that went nowhere is
        // repeated for as long as the window stays open.
        for (int attempt = 0; attempt < 5 && loggedProcesses().size() < 3; ++attempt) {
            const QStringList windows = windowsNamed(crashTitle);
            if (windows.isEmpty())
                break;
            ProgramDriver::click(windows.constFirst(), QPoint(220, 364));
            if (QTest::qWaitFor([&] { return loggedProcesses().size() >= 3; }, 6000))
                break;
        }
        QTRY_COMPARE_WITH_TIMEOUT(loggedProcesses().size(), 3, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(crashTitle).size(), 0, 30000);
        // The fresh copy starts as any start does, with the splash.
        QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("Kelmora").isEmpty(), 30000);
        QCOMPARE(QDir(dataDir() + "/dmp").entryList({"*.dmp"}, QDir::Files).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
