#include "helper/Log.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <vector>

// Log::setup is once per process, so every case runs a child copy of this program
// ("--child <scenario>") on a scratch data folder and reads what it left behind.
namespace {

const QString kLinePattern = QStringLiteral(
    R"(^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3}\[(Debug|Info|Warning|Critical|Fatal)\](\[[^\]]+:\d+\])?\[\d+\]:(.*)$)");
const char kDropped[] = "Could not get the INetworkConnection instance for the adapter GUID.";
constexpr int kThreads = 8;
constexpr int kLinesPerThread = 400;

char g_program[] = "/opt/norvale/LogProbe";
char *g_argv[] = {g_program, nullptr};

void childFormat()
{
    Log::setup(g_argv, "LogProbe", 4);
    qDebug("debug with position");
    QMessageLogger(nullptr, 0, nullptr).info("no position");
    QMessageLogger("qrc:/qml/page/T_Home.qml", 12, nullptr).debug("from qml");
    QMessageLogger("C:\\work\\src\\DeviceHK.cpp", 7, nullptr).warning("windows path");
    qInfo(kDropped);
    qInfo("could not get the INetworkConnection instance for the adapter GUID.");
    qInfo("%s", "");
    Log::setup(g_argv, "LogProbe", 2);
    qInfo("hidden info");
    qDebug("hidden debug");
    qWarning("shown warning");
    qCritical("shown critical");
}

void childThreads()
{
    Log::setup(g_argv, "LogProbe", 4);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(QThread::create([t] {
            const QString payload(120, QChar('a' + t));
            for (int i = 0; i < kLinesPerThread; ++i)
                qInfo("thread %d line %d %s", t, i, qPrintable(payload));
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        thread->wait();
}

void childBlocked()
{
    Log::setup(g_argv, "LogProbe", 4);
    for (int i = 0; i < 5; ++i)
        qWarning("console only %d", i);
}

void childUnnamed()
{
    Log::setup(g_argv, QString(), 4);
    qWarning("plain warning");
}

int runChild(const QByteArray &scenario)
{
    QCoreApplication::setOrganizationName("ORVA");
    QCoreApplication::setApplicationName("LogProbe");
    if (scenario == "format")
        childFormat();
    else if (scenario == "threads")
        childThreads();
    else if (scenario == "blocked")
        childBlocked();
    else if (scenario == "unnamed")
        childUnnamed();
    else
        return 2;
    return 0;
}

struct ChildRun
{
    QStringList out;
    QStringList err;
    QStringList file;
    QString logDir;
};

QStringList lines(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(bytes).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class TestLog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_runs = 0;

    ChildRun run(const QString &scenario, const std::function<void(const QString &)> &prepare = {})
    {
        const QString data = QStringLiteral("%1/%2-%3").arg(m_dir.path(), scenario).arg(++m_runs);
        QDir().mkpath(data);
        if (prepare)
            prepare(data);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--child", scenario});
        [&] { QVERIFY(child.waitForFinished(60000)); }();
        ChildRun result;
        result.out = lines(child.readAllStandardOutput());
        result.err = lines(child.readAllStandardError());
        result.logDir = data + "/ORVA/LogProbe/log";
        const QStringList logs = QDir(result.logDir).entryList({"*.log"}, QDir::Files);
        if (logs.size() == 1) {
            QFile file(result.logDir + "/" + logs.first());
            if (file.open(QIODevice::ReadOnly))
                result.file = lines(file.readAll());
        }
        return result;
    }

    static QStringList bodies(const QStringList &lines)
    {
        QStringList texts;
        const QRegularExpression re(kLinePattern);
        for (const QString &line : lines) {
            const auto match = re.match(line);
            if (match.hasMatch())
                texts << match.captured(1) + "|" + match.captured(2) + "|" + match.captured(3);
        }
        return texts;
    }

    // This file's line numbers move with every edit; the file name is what counts.
    static QStringList withoutLineNumbers(QStringList texts)
    {
        static const QRegularExpression position(R"(\[tst_log\.cpp:\d+\])");
        for (QString &text : texts)
            text.replace(position, "[tst_log.cpp]");
        return texts;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void headerBlockDescribesTheProgram()
    {
        const QDate before = QDate::currentDate();
        const ChildRun r = run("format");
        const QStringList logs = QDir(r.logDir).entryList({"*.log"});
        QCOMPARE(logs.size(), 1);
        QVERIFY2(logs.first() == "LogProbe_" + before.toString("yyyyMMdd") + ".log"
                     || logs.first() == "LogProbe_" + QDate::currentDate().toString("yyyyMMdd") + ".log",
                 qPrintable(logs.first()));
        QStringList texts = bodies(r.file).mid(0, 14);
        QCOMPARE(texts.size(), 14);
        // The header comes from Log's own qInfo calls; only level and text matter here.
        for (QString &text : texts)
            text = text.section('|', 0, 0) + "|" + text.section('|', 2);
        const QString rule = "===================================================";
        QCOMPARE(texts.at(0), "Info|" + rule);
        QCOMPARE(texts.at(1), QString("Info|[AppName] \"LogProbe\""));
        QCOMPARE(texts.at(2), QString("Info|[AppVersion] 1.0.0.2026"));
        QCOMPARE(texts.at(3), QString("Info|[AppPath] \"/opt/norvale/LogProbe\""));
        QCOMPARE(texts.at(4), QString("Info|[QtVersion] ") + qVersion());
        QVERIFY(texts.at(5).startsWith("Info|[ProcessId] \""));
        QCOMPARE(texts.at(6), QString("Info|[GitHashCode] v1.0.0"));
        QCOMPARE(texts.at(7), QString("Info|[DeviceInfo]"));
        QVERIFY(texts.at(8).startsWith("Info|  [DeviceId] \""));
        QVERIFY(texts.at(9).startsWith("Info|  [Manufacturer] \""));
        QVERIFY(texts.at(10).startsWith("Info|  [CPU_ABI] \""));
        QCOMPARE(texts.at(11), QString("Info|[LOG_LEVEL] 4"));
        QCOMPARE(texts.at(12), QString("Info|[LOG_PATH] \"%1/%2\"").arg(r.logDir, logs.first()));
        QCOMPARE(texts.at(13), "Info|" + rule);
    }

    void linesCarryLevelPositionAndThread()
    {
        const ChildRun r = run("format");
        QStringList texts = bodies(r.file).mid(14);
        QVERIFY(!texts.isEmpty());
        QVERIFY(texts.first().startsWith("Debug|[tst_log.cpp:"));
        const QStringList expected = {
            "Debug|[tst_log.cpp]|debug with position",
            "Info||no position",
            "Debug|[T_Home.qml:12]|from qml",
            "Warning|[DeviceHK.cpp:7]|windows path",
            "Info|[tst_log.cpp]|could not get the INetworkConnection instance for the adapter GUID.",
            "Warning|[tst_log.cpp]|shown warning",
            "Critical|[tst_log.cpp]|shown critical",
        };
        texts = withoutLineNumbers(texts);
        QCOMPARE(texts, expected);
        // Every file line is also on the console: debug and info on stdout, the rest on stderr.
        QCOMPARE(bodies(r.out).size() + bodies(r.err).size(), bodies(r.file).size());
        QCOMPARE(withoutLineNumbers(bodies(r.err)), QStringList(expected.mid(3, 1) + expected.mid(5)));
        QVERIFY(!r.out.join('\n').contains(kDropped));
    }

    void concurrentLinesStayWhole()
    {
        const ChildRun r = run("threads");
        const QRegularExpression re(kLinePattern);
        const QRegularExpression body(R"(^thread (\d) line (\d+) ([a-h]{120})$)");
        QSet<QString> seen;
        for (const QString &line : r.file.mid(14)) {
            const auto match = re.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            const auto parts = body.match(match.captured(3));
            QVERIFY2(parts.hasMatch(), qPrintable(line));
            QCOMPARE(parts.captured(3), QString(120, QChar('a' + parts.captured(1).toInt())));
            seen.insert(parts.captured(1) + ":" + parts.captured(2));
        }
        QCOMPARE(seen.size(), kThreads * kLinesPerThread);
        QCOMPARE(r.file.size(), 14 + kThreads * kLinesPerThread);
    }

    // Logs name servers, accounts and cameras: the user's alone, also when an earlier
    // version left them open to others.
    void logIsTheUsersAlone_data()
    {
        QTest::addColumn<bool>("earlierFiles");
        QTest::newRow("new profile") << false;
        QTest::newRow("files of an earlier version") << true;
    }

    void logIsTheUsersAlone()
    {
        QFETCH(bool, earlierFiles);
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::ReadOther;
        const ChildRun r = run("format", [&](const QString &data) {
            if (!earlierFiles)
                return;
            const QString dir = data + "/ORVA/LogProbe/log";
            QDir().mkpath(dir);
            QFile file(dir + "/LogProbe_" + QDate::currentDate().toString("yyyyMMdd") + ".log");
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setPermissions(open));
            QVERIFY(QFile::setPermissions(dir, open | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                   | QFileDevice::ExeOther));
        });
        const QStringList logs = QDir(r.logDir).entryList({"*.log"}, QDir::Files);
        QCOMPARE(logs.size(), 1);
        const auto file = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
        const auto folder = file | QFileDevice::ExeOwner | QFileDevice::ExeUser;
        QCOMPARE(QFileInfo(r.logDir + "/" + logs.first()).permissions(), file);
        QCOMPARE(QFileInfo(r.logDir).permissions(), folder);
        QCOMPARE(QFileInfo(r.logDir + "/..").permissions(), folder);
    }

    void unwritableLogFolderWarnsOnce()
    {
        // A plain file where the data folder should be: no folder can be made there,
        // whoever runs the test.
        const ChildRun r = run("blocked", [](const QString &data) {
            QFile blocker(data + "/ORVA");
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        });
        QCOMPARE(r.err.filter("Can't open file to write: ").size(), 1);
        QCOMPARE(bodies(r.err).filter("console only").size(), 5);
        QVERIFY(r.file.isEmpty());
    }

    void emptyNameInstallsNothing()
    {
        const ChildRun r = run("unnamed");
        QVERIFY(r.err.join('\n').contains("plain warning"));
        QVERIFY(bodies(r.err).isEmpty());
        QVERIFY(!QDir(r.logDir).exists());
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return runChild(argv[2]);
    QCoreApplication app(argc, argv);
    TestLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_log.moc"
