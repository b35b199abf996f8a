#include "helper/InitializrHelper.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestInitializrHelper : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    struct Outcome
    {
        QStringList errors;
        QStringList successes;
    };

    static Outcome generate(const QString &name, const QString &path)
    {
        InitializrHelper *helper = InitializrHelper::getInstance();
        QSignalSpy error(helper, &InitializrHelper::error);
        QSignalSpy success(helper, &InitializrHelper::success);
        helper->generate(name, path);
        Outcome outcome;
        for (const auto &args : error)
            outcome.errors << args.at(0).toString();
        for (const auto &args : success)
            outcome.successes << args.at(0).toString();
        return outcome;
    }

    QStringList tree() const
    {
        QStringList files;
        QDirIterator it(m_dir->path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(m_dir->path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    QString read(const QString &relative) const
    {
        QFile file(m_dir->filePath(relative));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void createsTheStarterProject()
    {
        const Outcome outcome = generate("Demo", m_dir->path());
        QCOMPARE(outcome.errors, QStringList());
        QCOMPARE(outcome.successes, QStringList{m_dir->filePath("Demo/CMakeLists.txt")});
        for (const char *file : {"Demo/CMakeLists.txt", "Demo/FluentUI", "Demo/src/CMakeLists.txt",
                                 "Demo/src/main.cpp", "Demo/src/main.qml", "Demo/src/Demo_en_US.ts",
                                 "Demo/src/Demo_zh_CN.ts", "Demo/src/App.qml", "Demo/src/qml.qrc",
                                 "Demo/src/logo.ico", "Demo/src/README.md"})
            QVERIFY2(QFileInfo::exists(m_dir->filePath(file)), file);
        QVERIFY(read("Demo/CMakeLists.txt").contains("project(Demo "));
        QVERIFY(read("Demo/src/main.qml").contains("title: \"Demo\""));
        QVERIFY(!read("Demo/src/main.cpp").contains("%1"));
        // Plain copies come out of read-only resources but must be editable.
        QVERIFY(QFileInfo(m_dir->filePath("Demo/src/App.qml")).isWritable());
        QCOMPARE(read("Demo/src/logo.ico").size() > 0, true);
    }

    // Editable by the user who made the project, by nobody else.
    void filesAreNotWritableByOthers()
    {
        const mode_t previous = ::umask(022);
        const Outcome outcome = generate("Demo", m_dir->path());
        ::umask(previous);
        QCOMPARE(outcome.successes.size(), 1);
        QDirIterator it(m_dir->filePath("Demo"), QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            ++files;
            QVERIFY2(file.permission(QFileDevice::WriteOwner), qPrintable(file.filePath()));
            QVERIFY2(!file.permission(QFileDevice::WriteGroup), qPrintable(file.filePath()));
            QVERIFY2(!file.permission(QFileDevice::WriteOther), qPrintable(file.filePath()));
        }
        QVERIFY(files >= 10);
    }

    void refusesWithoutTouchingTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path"); // "<tmp>" stands for the scratch folder
        QTest::addColumn<QString>("message");
        QTest::newRow("empty name") << "" << "<tmp>" << "The name cannot be empty";
        QTest::newRow("empty path") << "Demo" << "" << "The creation path cannot be empty";
        QTest::newRow("missing folder") << "Demo" << "<tmp>/missing" << "The path does not exist";
        QTest::newRow("separator") << "a/b" << "<tmp>" << "The name cannot contain path separators or \"..\"";
        QTest::newRow("backslash") << "a\\b" << "<tmp>" << "The name cannot contain path separators or \"..\"";
        QTest::newRow("parent") << ".." << "<tmp>" << "The name cannot contain path separators or \"..\"";
        QTest::newRow("dot") << "." << "<tmp>" << "The name cannot contain path separators or \"..\"";
        QTest::newRow("climbing") << "../escape" << "<tmp>" << "The name cannot contain path separators or \"..\"";
    }

    void refusesWithoutTouchingTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QString, message);
        const QStringList before = tree();
        const Outcome outcome = generate(name, path.replace("<tmp>", m_dir->path()));
        QCOMPARE(outcome.errors, QStringList{message});
        QCOMPARE(outcome.successes, QStringList());
        QCOMPARE(tree(), before);
        QVERIFY(!QFileInfo::exists(QFileInfo(m_dir->path()).dir().filePath("escape")));
    }

    void failureIsNeverReportedAsSuccess()
    {
        // Not even root may create folders in /proc.
        const Outcome outcome = generate("Demo", "/proc");
        QCOMPARE(outcome.successes, QStringList());
        QCOMPARE(outcome.errors, QStringList{"Failed to create the project in /proc/Demo"});
    }

    void existingProjectIsLeftAlone()
    {
        QCOMPARE(generate("Demo", m_dir->path()).successes.size(), 1);
        QFile edited(m_dir->filePath("Demo/src/main.qml"));
        QVERIFY(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        edited.write("edited");
        edited.close();
        const QStringList before = tree();
        const Outcome outcome = generate("Demo", m_dir->path());
        QCOMPARE(outcome.errors, QStringList{"Demo folder already exists"});
        QCOMPARE(tree(), before);
        QCOMPARE(read("Demo/src/main.qml"), QString("edited"));
    }

    void nameIsWrittenAsItIs()
    {
        const Outcome outcome = generate("App%2x", m_dir->path());
        QCOMPARE(outcome.successes.size(), 1);
        QVERIFY(read("App%2x/CMakeLists.txt").contains("project(App%2x "));
        QVERIFY(QFileInfo::exists(m_dir->filePath("App%2x/src/App%2x_zh_CN.ts")));
    }
};

QTEST_GUILESS_MAIN(TestInitializrHelper)
#include "tst_initializrhelper.moc"
