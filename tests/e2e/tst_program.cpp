#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The real program on the test set-up's X server: it must open its window.
class TestProgram : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_program;

    static QString windowTree()
    {
        QProcess xwininfo;
        xwininfo.start("xwininfo", {"-root", "-tree"});
        xwininfo.waitForFinished(10000);
        return QString::fromUtf8(xwininfo.readAllStandardOutput());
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
        m_program->terminate();
        QVERIFY(m_program->waitForFinished(10000));
        m_program.reset();
    }

    void opensItsWindow_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("normal start") << QStringList();
        QTest::newRow("after a crash") << QStringList{"-crashed=/tmp/crash_20261212_101010.dmp"};
    }

    void opensItsWindow()
    {
        QFETCH(QStringList, args);
        start(args);
        QTRY_VERIFY_WITH_TIMEOUT(windowTree().contains("\"Kelmora\""), 30000);
        QCOMPARE(m_program->state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
