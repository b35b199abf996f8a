#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

#include <sys/types.h>

// The real program and norvale-sim, each in its own process on a scratch profile, driven
// from outside as a user at the X server would: windows found by title, keys and clicks
// through xdotool, the screen read back through `import`.
class ProgramDriver
{
public:
    // The profile (HOME and the XDG folders) lives under `profile`, which must exist.
    explicit ProgramDriver(const QString &profile);
    ~ProgramDriver();

    QString dataDir() const;
    QString settingsFile() const;

    // The program and norvale-sim of unpacked packages instead of the build tree's, both
    // run as the given user, who gets the profile (see handOverProfile).
    void useInstalled(const QString &program, const QString &sim, uid_t user, gid_t group);
    // Everything under the profile becomes the user's, after the driver wrote there.
    void handOverProfile() const;

    // norvale-sim with its recorder farm, pointing the program's settings at itself; false
    // when it did not say it is up.
    bool startSim();
    // Ends norvale-sim; true when it had been running and is gone now.
    bool stopSim();

    void startProgram(const QStringList &args = {});
    QProcess &program() { return *m_program; }

    // Every copy of the program started in this profile logs its process id; copies
    // started by the crash handler or a restart belong to no QProcess here.
    QList<qint64> loggedProcesses() const;
    void endLoggedProcesses() const;
    int runningLoggedProcesses() const;

    static QString run(const QString &program, const QStringList &args);
    // Visible windows whose title begins with `title` (Qt adds the program's display name).
    static QStringList windowsNamed(const QString &title);
    static QString windowTree();
    static QSize screenSize();
    static QRect geometry(const QString &window);
    // Focus first: a window without it takes the first click for its own.
    static void click(const QString &window, const QPoint &at);
    // Keys as xdotool names them ("Return", "shift+Tab"), to the window with the focus.
    static void keys(const QString &window, const QStringList &names);
    static void type(const QString &window, const QString &text);
    static QImage screenshot();

    // The program's own windows: the login window fills the screen (the splash, also
    // titled "Kelmora", does not); the main window is titled "首页". Empty while none is up.
    static QString loginWindow();
    static QString mainWindow();
    // Types the account and password into the login window, whose password box has the
    // focus: the account box is the one before it, and Enter there moves on to the
    // password. With `submit` a last Enter logs in.
    static void enterLogin(const QString &window, const QString &account, const QString &password, bool submit);

private:
    QProcessEnvironment environment() const;
    void prepare(QProcess &process) const;

    const QString m_profile;
    QString m_programPath;
    QString m_simPath;
    std::optional<std::pair<uid_t, gid_t>> m_user;
    std::unique_ptr<QProcess> m_sim;
    std::unique_ptr<QProcess> m_program;
};
