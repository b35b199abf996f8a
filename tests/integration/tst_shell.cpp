#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Start-up, restart and crash capture, driven through the probe program: the same
// start-up code as the product, on small root documents of its own.
class TestShell : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_probe;

    QString dataDir() const { return m_dir->path() + "/data/ORVA/Norvale"; }

    void startProbe(const QString &root, const QStringList &args = {})
    {
        m_probe = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_dir->path() + "/home");
        env.insert("XDG_DATA_HOME", m_dir->path() + "/data");
        env.insert("XDG_CONFIG_HOME", m_dir->path() + "/config");
        env.insert("XDG_CACHE_HOME", m_dir->path() + "/cache");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("NORVALE_PROBE_ROOT", "qrc:/probe/" + root);
        m_probe->setProcessEnvironment(env);
        // Files, not pipes: a relaunched copy outlives the process that started it.
        m_probe->setStandardOutputFile(m_dir->path() + "/stdout.txt", QIODevice::Append);
        m_probe->setStandardErrorFile(m_dir->path() + "/stderr.txt", QIODevice::Append);
        m_probe->start(SHELLPROBE_PATH, args);
        QVERIFY(m_probe->waitForStarted());
    }

    void waitForProbe()
    {
        QVERIFY(m_probe->waitForFinished(60000));
    }

    QString log() const
    {
        QString text;
        const QDir dir(dataDir() + "/log");
        for (const QString &name : dir.entryList({"*.log"}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    int processesStarted() const { return log().count("[ProcessId]"); }

    QString loggedAfter(const QString &marker) const
    {
        const QString text = log();
        const int at = text.indexOf(marker);
        return at < 0 ? QString() : text.mid(at + marker.size()).section('\n', 0, 0);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        m_probe.reset();
        m_dir.reset();
    }

    void normalExitStartsNothing()
    {
        startProbe("Plain.qml");
        waitForProbe();
        QCOMPARE(m_probe->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_probe->exitCode(), 0);
        // No translation file sits beside the probe: start-up goes on regardless.
        QCOMPARE(loggedAfter("probe started, language "), QString("zh_CN"));
        QTest::qWait(1000);
        QCOMPARE(processesStarted(), 1);
    }

    void exitCode931StartsOneCopyWithTheSameArguments()
    {
        startProbe("Restart.qml", {"--probe-arg", "-crashed=/not/second"});
        waitForProbe();
        // A process exit status keeps only the low eight bits of 931.
        QCOMPARE(m_probe->exitCode(), 931 & 0xFF);
        QTRY_VERIFY_WITH_TIMEOUT(!loggedAfter("probe arguments: ").isEmpty(), 60000);
        const QJsonArray args = QJsonDocument::fromJson(loggedAfter("probe arguments: ").toUtf8()).array();
        const QString program = QFileInfo(SHELLPROBE_PATH).canonicalFilePath();
        QCOMPARE(args.toVariantList(),
                 QVariantList({program, program, "--probe-arg", "-crashed=/not/second"}));
        QTest::qWait(1000);
        QCOMPARE(processesStarted(), 2);
    }

    void brokenRootDocumentEndsWithMinusOne()
    {
        startProbe("Broken.qml");
        waitForProbe();
        QCOMPARE(m_probe->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_probe->exitCode(), 255);
        QTest::qWait(1000);
        QCOMPARE(processesStarted(), 1);
    }

    void crashLeavesDumpAndRelaunchesOnIt()
    {
        startProbe("Crash.qml");
        waitForProbe();
        QCOMPARE(m_probe->exitStatus(), QProcess::CrashExit);
        QTRY_VERIFY_WITH_TIMEOUT(!loggedAfter("probe relaunched: ").isEmpty(), 60000);

        const QStringList dumps = QDir(dataDir() + "/dmp").entryList({"*.dmp"}, QDir::Files);
        QCOMPARE(dumps.size(), 1);
        QVERIFY2(QRegularExpression(R"(^crash_\d{8}_\d{6}\.dmp$)").match(dumps.first()).hasMatch(),
                 qPrintable(dumps.first()));
        const QString dumpPath = dataDir() + "/dmp/" + dumps.first();
        QCOMPARE(loggedAfter("probe relaunched: "), "-crashed=" + dumpPath);

        QFile dump(dumpPath);
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(dump.readAll());
        for (const char *section : {"SIGSEGV", "fault address = 0x0000000000000000", "[registers]",
                                    "[backtrace]", "[memory map]", "shellprobe"})
            QVERIFY2(text.contains(section), section);
        QCOMPARE(processesStarted(), 2);
    }
};

QTEST_GUILESS_MAIN(TestShell)
#include "tst_shell.moc"
