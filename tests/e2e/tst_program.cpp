#include <QDir>
#include <QProcess>
#include <QRegularExpression>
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
    std::unique_ptr<QProcess> m_program;

    static QString run(const QString &program, const QStringList &args)
    {
        QProcess process;
        process.start(program, args);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    static QString windowTree() { return run("xwininfo", {"-root", "-tree"}); }

    // Visible windows whose title begins with `title` (Qt adds the program's display name).
    static QStringList windowsNamed(const QString &title)
    {
        return run("xdotool", {"search", "--onlyvisible", "--name", "^" + title}).split('\n', Qt::SkipEmptyParts);
    }

    QString dataDir() const { return m_dir->path() + "/data/ORVA/Norvale"; }

    // Every copy of the program started in this test's profile logs its process id.
    QList<qint64> loggedProcesses() const
    {
        QList<qint64> ids;
        static const QRegularExpression pattern(QStringLiteral("\\[ProcessId\\]\\s+\"?(\\d+)"));
        const QDir logs(dataDir() + "/log");
        for (const QString &name : logs.entryList({"*.log"}, QDir::Files)) {
            QFile file(logs.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            auto matches = pattern.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext())
                ids.append(matches.next().captured(1).toLongLong());
        }
        return ids;
    }

    // Copies started by the crash handler or a restart belong to no QProcess here.
    void endLoggedProcesses() const
    {
        for (const qint64 id : loggedProcesses())
            ::kill(pid_t(id), SIGTERM);
    }

    void start(const QStringList &args)
    {
        m_program = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_dir->path());
        env.insert("XDG_DATA_HOME", m_dir->path() + "/data");
        env.insert("XDG_CONFIG_HOME", m_dir->path() + "/config");
        env.insert("XDG_CACHE_HOME", m_dir->path() + "/cache");
        m_program->setProcessEnvironment(env);
        m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A file, not a pipe: a relaunched copy outlives this process and would die writing
        // into a pipe nobody reads any more.
        m_program->setStandardOutputFile(m_dir->path() + "/stdout.txt", QIODevice::Append);
        m_program->start(NORVALE_PATH, args);
        QVERIFY(m_program->waitForStarted());
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on the X server that scripts/test starts");
        m_dir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        endLoggedProcesses();
        if (m_program->state() != QProcess::NotRunning) {
            m_program->terminate();
            QVERIFY(m_program->waitForFinished(10000));
        }
        m_program.reset();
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
        start(args);
        QTRY_VERIFY_WITH_TIMEOUT(windowTree().contains(title), 30000);
        QCOMPARE(m_program->state(), QProcess::Running);
    }

    void crashShowsTheCrashWindowAndRestartStartsAFreshCopy()
    {
        start({});
        QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("Kelmora").isEmpty(), 30000);
        QVERIFY(::kill(pid_t(m_program->processId()), SIGSEGV) == 0);
        QVERIFY(m_program->waitForFinished(10000));
        QCOMPARE(m_program->exitStatus(), QProcess::CrashExit);

        const QString crashTitle = QStringLiteral("Friendly Reminder");
        QTRY_COMPARE_WITH_TIMEOUT(windowsNamed(crashTitle).size(), 1, 30000);
        const QStringList dumps = QDir(dataDir() + "/dmp").entryList({"*.dmp"}, QDir::Files);
        QCOMPARE(dumps.size(), 1);
        QCOMPARE(loggedProcesses().size(), 2);

        // "Restart Program", the right of the two buttons at the bottom of the 300 by 400 window.
        // The window is mapped before its scene takes input, so a click that went nowhere is
        // repeated for as long as the window stays open.
        for (int attempt = 0; attempt < 5 && loggedProcesses().size() < 3; ++attempt) {
            const QStringList windows = windowsNamed(crashTitle);
            if (windows.isEmpty())
                break;
            // Focus and pointer first: a window without them takes the first click for its own.
            run("xdotool", {"windowfocus", "--sync", windows.constFirst(), "mousemove", "--window",
                            windows.constFirst(), "220", "364", "sleep", "0.5", "click", "1"});
            QTest::qWaitFor([&] { return loggedProcesses().size() >= 3; }, 6000);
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
