/*
 * Generates a project named Demo into a temporary directory through the InitializrHelper
 * singleton. It then configures and builds the project with the cmake found on PATH and the Ninja
 * generator. Last, it checks that the executable and its zh_CN translation file appear under
 * build/bin.
 */
#include "helper/InitializrHelper.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// A project made by the generator configures and builds with CMake as it stands,
// against the FluentUI sources shipped beside the program.
class TestGeneratedProject : public QObject
{
    Q_OBJECT

private:
    // Stdout and stderr are merged into one stream. A run fails on a 15-minute timeout, a crash or
    // a nonzero exit code, and only then prints the last 4000 bytes of output.
    static bool run(const QStringList &args, const QString &where)
    {
        QProcess cmake;
        cmake.setWorkingDirectory(where);
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start("cmake", args);
        const bool finished = cmake.waitForFinished(15 * 60 * 1000);
        const QByteArray output = cmake.readAll();
        if (!finished || cmake.exitStatus() != QProcess::NormalExit || cmake.exitCode() != 0) {
            qWarning().noquote() << output.right(4000);
            return false;
        }
        return true;
    }

private Q_SLOTS:
    void generatedProjectBuilds()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        InitializrHelper *helper = InitializrHelper::getInstance();
        QSignalSpy success(helper, &InitializrHelper::success);
        QSignalSpy error(helper, &InitializrHelper::error);
        helper->generate("Demo", dir.path());
        // The spies are read straight after generate(), with no wait, so its signals are counted
        // as having been emitted during the call.
        QCOMPARE(error.count(), 0);
        QCOMPARE(success.count(), 1);
        QVERIFY(QFile::exists(dir.filePath("Demo/FluentUI/CMakeLists.txt")));

        const QString project = dir.filePath("Demo");
        QVERIFY(run({"-S", ".", "-B", "build", "-G", "Ninja"}, project));
        QVERIFY(run({"--build", "build", "-j", "2"}, project));
        QVERIFY(QFileInfo(dir.filePath("Demo/build/bin/Demo")).isExecutable());
        QVERIFY(QFile::exists(dir.filePath("Demo/build/bin/i18n/Demo_zh_CN.qm")));
    }
};

QTEST_GUILESS_MAIN(TestGeneratedProject)
#include "tst_generatedproject.moc"
