// Start-up of the real program against norvale-sim, both in their own processes, on the X
// server of $DISPLAY, driven from outside as tst_mainpath drives it. For each run: from
// starting the process to its first window (the splash) and to the login window, and from
// the last Enter in the login window to the main window; a window counts once the X server
// shows it mapped (polled every few milliseconds). The first run only warms the caches;
// the median and the slowest of the others are printed, against the goal of 1 s.
//
//   bench_startup [runs after the first, 5]
//
// The splash stands for a fixed second before the login window comes: the program's own
// pause, not start-up work, so it is shown apart.
//
// norvale-sim's recorders listen on fixed loopback addresses: nothing else may run one.
#include "ProgramDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Milliseconds on `clock` when `found` first held, -1 when it did not within 30 s.
qint64 whenFound(const QElapsedTimer &clock, const std::function<bool()> &found)
{
    while (clock.elapsed() < 30000) {
        if (found())
            return clock.elapsed();
        QThread::msleep(5);
    }
    return -1;
}

struct Run
{
    qint64 firstWindow = -1;
    qint64 loginWindow = -1;
    qint64 mainWindow = -1;
};

Run startOnce(ProgramDriver &driver)
{
    Run run;
    QElapsedTimer clock;
    clock.start();
    driver.startProgram();
    run.firstWindow = whenFound(clock, [] { return !ProgramDriver::windowsNamed("Kelmora").isEmpty(); });
    run.loginWindow = whenFound(clock, [] { return !ProgramDriver::loginWindow().isEmpty(); });
    if (run.loginWindow < 0)
        return run;
    // Keys are lost until the scene takes input: the entry is repeated until the login
    // window goes, and only the Enter that did it counts.
    for (int attempt = 0; attempt < 5 && run.mainWindow < 0; ++attempt) {
        const QString window = ProgramDriver::loginWindow();
        if (window.isEmpty())
            break;
        ProgramDriver::enterLogin(window, "admin", "123456", false);
        QElapsedTimer login;
        login.start();
        ProgramDriver::keys(window, {"Return"});
        QElapsedTimer patience;
        patience.start();
        while (patience.elapsed() < 5000 && run.mainWindow < 0) {
            if (!ProgramDriver::mainWindow().isEmpty())
                run.mainWindow = login.elapsed();
            QThread::msleep(5);
        }
    }
    driver.program().terminate();
    driver.program().waitForFinished(10000);
    return run;
}

QString figure(std::vector<qint64> values)
{
    values.erase(std::remove(values.begin(), values.end(), -1), values.end());
    if (values.empty())
        return QStringLiteral("none");
    std::sort(values.begin(), values.end());
    return QStringLiteral("median %1 ms, slowest %2 ms").arg(values[values.size() / 2]).arg(values.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir profile;
    ProgramDriver driver(profile.path());
    if (!driver.startSim()) {
        out() << "norvale-sim did not come up\n";
        return 1;
    }
    startOnce(driver);
    std::vector<qint64> first, login, main;
    for (int i = 0; i < runs; ++i) {
        const Run run = startOnce(driver);
        out() << "run " << i + 1 << ": first window " << run.firstWindow << " ms, login window " << run.loginWindow
              << " ms, login to main window " << run.mainWindow << " ms\n";
        out().flush();
        first.push_back(run.firstWindow);
        login.push_back(run.loginWindow);
        main.push_back(run.mainWindow);
    }
    out() << "start to first window (the splash): " << figure(first) << '\n'
          << "start to login window (after the splash's fixed 1 s and its fade): " << figure(login) << '\n'
          << "login (Enter) to main window: " << figure(main) << '\n'
          << "goal: 1000 ms each\n";
    return 0;
}
