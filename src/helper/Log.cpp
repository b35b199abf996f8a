/*
 * Routes every Qt message through one handler. The handler filters by level, formats a line with
 * time, level, source position and thread id, and writes it to the console and to a per-day file
 * in the private data folder. setup must run once before messages matter: it fixes the level,
 * names the file, installs the handler and logs a header describing the program and machine. A
 * std::mutex in the shared LogState keeps lines whole across threads. A per-thread flag sends
 * messages raised while a line is being written to the console only.
 */
#include "helper/Log.h"

#include "helper/PrivateFiles.h"
#include "helper/Version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QTextStream>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

#ifdef Q_OS_WIN
#include <QSettings>
#include <windows.h>
#else
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// Windows emits this for every adapter without a connection profile; it is noise.
const QString kDroppedText = QStringLiteral("Could not get the INetworkConnection instance for the adapter GUID.");

struct LogState
{
    // Guards everything below and keeps lines whole across threads. A standard mutex, so
    // that the thread sanitizer sees the lines' hand-over also when threads contend.
    std::mutex mutex;
    bool isSetup = false;
    QString appName;
    QString filePath;
    std::unique_ptr<QFile> file;
    std::unique_ptr<QTextStream> stream;
    // Set after a failed open, so the file is tried only once per run and later lines go to the
    // console alone.
    bool openFailed = false;
};

LogState &state()
{
    // A function-local static built on first use, so a message that arrives early still finds a
    // valid state.
    static LogState s;
    return s;
}

// Read by the handler without the mutex; setup stores the caller's level here.
std::atomic<int> g_level{4};
// Kept per thread, so one thread writing a line does not send other threads' messages to the
// console only.
thread_local bool t_inHandler = false;

// Lower ranks are more severe, and a message passes when its rank is at most the level; level 2,
// for example, keeps fatal, critical and warning and drops info and debug.
int rank(QtMsgType type)
{
    switch (type) {
    case QtFatalMsg: return 0;
    case QtCriticalMsg: return 1;
    case QtWarningMsg: return 2;
    case QtInfoMsg: return 3;
    case QtDebugMsg: return 4;
    }
    return 0;
}

QString levelName(QtMsgType type)
{
    switch (type) {
    case QtFatalMsg: return QStringLiteral("Fatal");
    case QtCriticalMsg: return QStringLiteral("Critical");
    case QtWarningMsg: return QStringLiteral("Warning");
    case QtInfoMsg: return QStringLiteral("Info");
    case QtDebugMsg: return QStringLiteral("Debug");
    }
    return QString();
}

quint64 threadId()
{
#ifdef Q_OS_WIN
    return GetCurrentThreadId();
#else
    return static_cast<quint64>(syscall(SYS_gettid));
#endif
}

QString sourcePosition(const QMessageLogContext &context)
{
    // Empty when the build does not record file names in message contexts.
    if (!context.file)
        return QString();
    QString name = QString::fromUtf8(context.file);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
    return QStringLiteral("[%1:%2]").arg(name).arg(context.line);
}

QString formatLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The line holds the time to the millisecond, [Level], an optional [file:line], [thread id],
    // then ':' and the text.
    return QStringLiteral("%1[%2]%3[%4]:%5")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss.zzz")),
             levelName(type), sourcePosition(context), QString::number(threadId()), text);
}

void writeConsole(QtMsgType type, const QString &line)
{
    // Debug and info go to stdout and everything else to stderr, flushed after every line.
    FILE *out = (type == QtDebugMsg || type == QtInfoMsg) ? stdout : stderr;
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
    std::fputc('\n', out);
    std::fflush(out);
}

// Called with the state locked.
void writeFile(LogState &s, const QString &line)
{
    if (s.openFailed)
        return;
    // The file opens on the first line written, in append mode, so runs on the same day share one
    // file; Qt::endl flushes each line.
    if (!s.file) {
        s.file = std::make_unique<QFile>(s.filePath);
        if (!s.file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            const QByteArray error = ("Can't open file to write: " + s.file->errorString()).toLocal8Bit();
            std::fprintf(stderr, "%s\n", error.constData());
            std::fflush(stderr);
            s.file.reset();
            s.openFailed = true;
            return;
        }
        PrivateFiles::closeFile(s.filePath);
        s.stream = std::make_unique<QTextStream>(s.file.get());
    }
    *s.stream << line << Qt::endl;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Empty texts and the fixed Windows adapter text are dropped before any formatting.
    if (text == kDroppedText || rank(type) > g_level.load() || text.isEmpty())
        return;
    const QString line = formatLine(type, context, text);
    if (t_inHandler) {
        // A message raised while this thread writes a line (by QFile, say) must not
        // take the lock again; the console is the only safe place for it.
        writeConsole(type, line);
        return;
    }
    t_inHandler = true;
    {
        LogState &s = state();
        // Console and file are written under the same lock, so their lines appear in the same
        // order.
        const std::lock_guard lock(s.mutex);
        writeConsole(type, line);
        writeFile(s, line);
    }
    t_inHandler = false;
}

// Goes through the handler like any other message, so it reaches both console and file; at info
// rank, it is dropped entirely when the level is below 3.
void writeHeader(const QString &appPath)
{
    const char rule[] = "===================================================";
    qInfo() << rule;
    qInfo() << "[AppName]" << state().appName;
    qInfo() << "[AppVersion]" << Version::kApplication;
    qInfo() << "[AppPath]" << appPath;
    qInfo() << "[QtVersion]" << qVersion();
    qInfo() << "[ProcessId]" << QString::number(QCoreApplication::applicationPid());
    qInfo() << "[GitHashCode]" << Version::kGitHash;
    qInfo() << "[DeviceInfo]";
    qInfo() << "  [DeviceId]" << QSysInfo::machineUniqueId();
    qInfo() << "  [Manufacturer]" << Log::productText();
    qInfo() << "  [CPU_ABI]" << QSysInfo::currentCpuArchitecture();
    qInfo() << "[LOG_LEVEL]" << g_level.load();
    qInfo() << "[LOG_PATH]" << state().filePath;
    qInfo() << rule;
}

} // namespace

void Log::setup(char *argv[], const QString &app, int level)
{
    // Without a name nothing is installed, and Qt's default output stays in place.
    if (app.isEmpty())
        return;
    // Stored before the isSetup check, so a repeated call changes the level but not the file.
    g_level = level;
    LogState &s = state();
    {
        const std::lock_guard lock(s.mutex);
        if (s.isSetup)
            return;
        s.isSetup = true;
        s.appName = app;
        const QString dir = PrivateFiles::dataFolder() + "/log";
        PrivateFiles::makeFolder(dir);
        // Named after the day of setup, so a run that passes midnight keeps writing to the first
        // day's file.
        s.filePath = dir + QStringLiteral("/%1_%2.log").arg(app, QDate::currentDate().toString("yyyyMMdd"));
    }
    // Installed only after the lock is released, because writeHeader logs through messageHandler,
    // which takes the same non-recursive mutex.
    qInstallMessageHandler(messageHandler);
    writeHeader(argv && argv[0] ? QString::fromLocal8Bit(argv[0]) : QString());
}

QString Log::productText()
{
    QString text = QSysInfo::prettyProductName();
#ifdef Q_OS_WIN
    const QSettings reg(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                        QSettings::NativeFormat);
    const int build = reg.value(QStringLiteral("CurrentBuildNumber")).toInt();
    if (build > 0) {
        // For example, build 15000 gives "Windows 10 build 15000"; without a positive build
        // number, the pretty product name stays.
        const char *pattern = build < 9200 ? "Windows 7 build %1"
                            : build < 10240 ? "Windows 8 build %1"
                            : build < 22000 ? "Windows 10 build %1"
                                            : "Windows 11 build %1";
        text = QString::fromLatin1(pattern).arg(build);
    }
#else
    // The Linux counterpart names the distribution and the kernel it runs on.
    text += QStringLiteral(" (%1 %2)").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion());
#endif
    return text;
}
