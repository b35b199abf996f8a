/*
 * Runs the program under test and norvale-sim as child processes on a scratch profile, and drives
 * them from outside through X tools. Each child gets an environment whose HOME and XDG folders
 * point into the profile; after useInstalled each child also drops to the given user before exec,
 * and handOverProfile must run again whenever the driver has written into the profile. The static
 * helpers run xdotool or xwininfo to completion and parse their output, so windows are known by id
 * strings. The process ids the program logs let the driver reach copies it did not start itself;
 * the destructor ends those, then the program, then the sim.
 */
#include "ProgramDriver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>

#include <cerrno>
#include <csignal>

#include <grp.h>
#include <unistd.h>

namespace {

// Bound on each wait for a child: the sim's ready line, termination, and every helper tool run.
constexpr int kWaitMs = 10000;

} // namespace

ProgramDriver::ProgramDriver(const QString &profile)
    : m_profile(profile)
    , m_programPath(QStringLiteral(NORVALE_PATH))
    , m_simPath(QStringLiteral(NORVALE_SIM_PATH))
{
}

ProgramDriver::~ProgramDriver()
{
    // Logged copies first: a relaunched copy belongs to no QProcess here, so only its logged id
    // reaches it.
    endLoggedProcesses();
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->terminate();
        m_program->waitForFinished(kWaitMs);
    }
    stopSim();
}

QString ProgramDriver::dataDir() const
{
    // XDG_DATA_HOME is the profile's "data" folder, so profile "/tmp/p" gives
    // "/tmp/p/data/ORVA/Norvale".
    return m_profile + "/data/ORVA/Norvale";
}

QString ProgramDriver::settingsFile() const
{
    return dataDir() + "/Norvale.ini";
}

void ProgramDriver::useInstalled(const QString &program, const QString &sim, uid_t user, gid_t group)
{
    m_programPath = program;
    m_simPath = sim;
    m_user = std::make_pair(user, group);
    handOverProfile();
}

void ProgramDriver::handOverProfile() const
{
    // Without useInstalled the children run as this process's user, so no owner changes.
    if (!m_user)
        return;
    QDir().mkpath(m_profile + "/runtime");
    QFile::setPermissions(m_profile + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStringList paths{m_profile};
    QDirIterator it(m_profile, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    for (const QString &path : paths)
        ::lchown(QFile::encodeName(path).constData(), m_user->first, m_user->second);
}

QProcessEnvironment ProgramDriver::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_profile);
    env.insert("XDG_DATA_HOME", m_profile + "/data");
    env.insert("XDG_CONFIG_HOME", m_profile + "/config");
    env.insert("XDG_CACHE_HOME", m_profile + "/cache");
    if (m_user)
        env.insert("XDG_RUNTIME_DIR", m_profile + "/runtime");
    return env;
}

// The user's identity is taken in the child between fork and exec; a child that cannot
// take it ends before running anything as root.
void ProgramDriver::prepare(QProcess &process) const
{
    process.setProcessEnvironment(environment());
    if (!m_user)
        return;
    const uid_t user = m_user->first;
    const gid_t group = m_user->second;
    // User and group are captured by value because the lambda runs in the forked child.
    // Supplementary groups and the group are dropped while the child is still root, because after
    // setuid it may no longer change them. _exit leaves without running the parent's exit
    // handlers.
    process.setChildProcessModifier([user, group] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
            ::_exit(127);
    });
}

bool ProgramDriver::startSim()
{
    QDir().mkpath(m_profile + "/sim");
    // The data folder must exist before the sim writes the program's settings file into it.
    QDir().mkpath(dataDir());
    handOverProfile();
    m_sim = std::make_unique<QProcess>();
    prepare(*m_sim);
    m_sim->setStandardErrorFile(m_profile + "/sim-errors.txt");
    m_sim->start(m_simPath, {"--data", m_profile + "/sim", "--api-port", "0", "--voice-port", "0",
                                    "--write-settings", settingsFile()});
    QByteArray said;
    // Checks the accumulated buffer, because the ready line may arrive split across reads. The
    // loop also stops when no output comes for kWaitMs, e.g. when the sim has died, and the result
    // is then false.
    while (!said.contains("norvale-sim is up") && m_sim->waitForReadyRead(kWaitMs))
        said += m_sim->readAllStandardOutput();
    return said.contains("norvale-sim is up");
}

bool ProgramDriver::stopSim()
{
    if (!m_sim || m_sim->state() == QProcess::NotRunning)
        return false;
    m_sim->terminate();
    const bool ended = m_sim->waitForFinished(kWaitMs);
    // The QProcess is dropped even when it did not finish in time; `ended` then reports false.
    m_sim.reset();
    return ended;
}

void ProgramDriver::startProgram(const QStringList &args)
{
    m_program = std::make_unique<QProcess>();
    prepare(*m_program);
    // The program's stderr goes straight to the test's own stderr.
    m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A file, not a pipe: a relaunched copy outlives this process and would die writing
    // into a pipe nobody reads any more.
    m_program->setStandardOutputFile(m_profile + "/stdout.txt", QIODevice::Append);
    m_program->start(m_programPath, args);
    m_program->waitForStarted();
}

QList<qint64> ProgramDriver::loggedProcesses() const
{
    QList<qint64> ids;
    // Takes the digits after "[ProcessId]", whitespace and an optional quote, e.g. `[ProcessId]
    // "4321"` gives 4321. It reads every .log file, keeps repeats, and skips files it cannot open.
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

void ProgramDriver::endLoggedProcesses() const
{
    for (const qint64 id : loggedProcesses())
        ::kill(pid_t(id), SIGTERM);
}

int ProgramDriver::runningLoggedProcesses() const
{
    int running = 0;
    for (const qint64 id : loggedProcesses()) {
        // Signal 0 only tests whether the process exists: EPERM, alive under another user, still
        // counts, and only ESRCH counts as gone.
        if (::kill(pid_t(id), 0) == 0 || errno != ESRCH)
            ++running;
    }
    return running;
}

QString ProgramDriver::run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(kWaitMs);
    // Reads stdout after the tool ends or the wait times out; a tool that cannot start gives an
    // empty string.
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList ProgramDriver::windowsNamed(const QString &title)
{
    // The leading "^" anchors the title at its start; callers may anchor the end, as loginWindow
    // does with "$". xdotool prints one window id per line.
    return run("xdotool", {"search", "--onlyvisible", "--name", "^" + title}).split('\n', Qt::SkipEmptyParts);
}

QString ProgramDriver::windowTree()
{
    return run("xwininfo", {"-root", "-tree"});
}

QSize ProgramDriver::screenSize()
{
    const QStringList size = run("xdotool", {"getdisplaygeometry"}).split(' ', Qt::SkipEmptyParts);
    // xdotool prints "width height"; any other shape gives an invalid QSize.
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

QRect ProgramDriver::geometry(const QString &window)
{
    QRect rect;
    // --shell prints KEY=value lines. moveLeft and moveTop keep the size and setWidth and
    // setHeight keep the corner, so the order of the lines does not matter; e.g. X=0, Y=0,
    // WIDTH=1920 and HEIGHT=1080 give QRect(0, 0, 1920, 1080).
    for (const QString &line : run("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith("X="))
            rect.moveLeft(value.toInt());
        else if (line.startsWith("Y="))
            rect.moveTop(value.toInt());
        else if (line.startsWith("WIDTH="))
            rect.setWidth(value.toInt());
        else if (line.startsWith("HEIGHT="))
            rect.setHeight(value.toInt());
    }
    return rect;
}

void ProgramDriver::click(const QString &window, const QPoint &at)
{
    // With --window the point is relative to the window's corner; the half-second pause comes
    // between the move and the click.
    run("xdotool", {"windowfocus", "--sync", window, "mousemove", "--window", window, QString::number(at.x()),
                    QString::number(at.y()), "sleep", "0.5", "click", "1"});
}

void ProgramDriver::keys(const QString &window, const QStringList &names)
{
    run("xdotool", QStringList{"windowfocus", "--sync", window, "key", "--delay", "50"} + names);
}

void ProgramDriver::type(const QString &window, const QString &text)
{
    run("xdotool", {"windowfocus", "--sync", window, "type", "--delay", "50", text});
}

// The whole X screen, read by Qt through the same display connection the driver's
// process has: no outside tool needed.
QImage ProgramDriver::screenshot()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // grabWindow(0) grabs the whole root window; without a screen the image is null.
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

QString ProgramDriver::loginWindow()
{
    const QSize screen = screenSize();
    for (const QString &window : windowsNamed(QStringLiteral("Kelmora$"))) {
        // Only a window exactly the screen's size counts as the login window.
        if (geometry(window).size() == screen)
            return window;
    }
    return {};
}

QString ProgramDriver::mainWindow()
{
    const QStringList windows = windowsNamed(QStringLiteral("首页"));
    // The first match when several windows share the title.
    return windows.isEmpty() ? QString() : windows.constFirst();
}

void ProgramDriver::enterLogin(const QString &window, const QString &account, const QString &password, bool submit)
{
    // Clears the focused password box, types the password, then goes back with Shift+Tab to clear
    // and fill the account box. The first Return moves on to the password, and the second logs in.
    keys(window, {"ctrl+a", "BackSpace"});
    type(window, password);
    keys(window, {"shift+Tab", "ctrl+a", "BackSpace"});
    type(window, account);
    keys(window, submit ? QStringList{"Return", "Return"} : QStringList{"Return"});
}
