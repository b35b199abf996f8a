#include "LiveJourney.h"
#include "ProgramDriver.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList tree(const QString &root)
{
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(root).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

uint ownerOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : uint(-1);
}

} // namespace

// The packages as a user meets them: unpacked with dpkg -x into a scratch root (nothing
// is installed on the machine), the unpacked program started from its command by a user
// who is not root, against the unpacked norvale-sim: log in, play one pane, leave. The
// program finds its translation and the vendor libraries beside itself, and writes only
// into the user's own folders, closed to others.
class TestInstalled : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProgramDriver> m_driver;
    QString m_root;
    const passwd *m_user = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on an X server of its own");
        QVERIFY2(::geteuid() == 0, "needs root to start the program as another user");
        m_user = ::getpwnam("nobody");
        QVERIFY(m_user);
        QVERIFY(m_user->pw_uid != 0);
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The user must reach the unpacked program and the profile below it.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                         | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                                         | QFileDevice::ExeGroup));
        m_root = m_dir->filePath("root");
        const QStringList debs = QDir(NORVALE_PACKAGES_DIR).entryList({"*.deb"}, QDir::Files);
        QCOMPARE(debs.size(), 2);
        for (const QString &deb : debs)
            QCOMPARE(QProcess::execute("dpkg", {"-x", QDir(NORVALE_PACKAGES_DIR).filePath(deb), m_root}), 0);
        QDir().mkpath(m_dir->filePath("home"));
        m_driver = std::make_unique<ProgramDriver>(m_dir->filePath("home"));
        m_driver->useInstalled(m_root + "/usr/bin/kelmora", m_root + "/usr/bin/norvale-sim", m_user->pw_uid,
                               m_user->pw_gid);
    }

    void cleanup() { m_driver.reset(); }

    void unpackedProgramPlaysAPaneAsAnOrdinaryUser()
    {
        const QStringList unpacked = tree(m_root);
        // The command is a link to the program, which has its files beside it.
        const QDir programDir = QFileInfo(QFileInfo(m_root + "/usr/bin/kelmora").canonicalFilePath()).dir();
        QVERIFY(programDir.absolutePath().startsWith(m_root + "/usr/lib/"));
        for (const char *file : {"Norvale", "libhcnetsdk.so", "libPlayCtrl.so", "libdhnetsdk.so", "libplay.so",
                                 "i18n/Norvale_zh_CN.qm", "source/CMakeLists.txt"})
            QVERIFY2(programDir.exists(file), file);
        QVERIFY(m_driver->startSim());
        // One pane, as a user who chose it the last time.
        QSettings(m_driver->settingsFile(), QSettings::IniFormat).setValue("videoSplitCount", 1);
        m_driver->handOverProfile();
        m_driver->startProgram();
        // Pictures come only through the vendor libraries the program found beside itself.
        LiveJourney::playLivePageAndExit(*m_driver, 1);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_driver->stopSim());

        QCOMPARE(tree(m_root), unpacked);
        const auto file = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                          | QFileDevice::WriteUser;
        const auto folder = file | QFileDevice::ExeOwner | QFileDevice::ExeUser;
        const QString log = m_driver->dataDir() + "/log";
        const QStringList logs = QDir(log).entryList({"*.log"}, QDir::Files);
        QCOMPARE(logs.size(), 1);
        for (const QString &path : {m_driver->dataDir(), log})
            QCOMPARE(QFileInfo(path).permissions(), folder);
        for (const QString &path : {m_driver->settingsFile(), log + "/" + logs.first()}) {
            QCOMPARE(QFileInfo(path).permissions(), file);
            QCOMPARE(ownerOf(path), uint(m_user->pw_uid));
        }
    }
};

// Screenshots of the X screen are taken through Qt, which needs a GUI application.
QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"
