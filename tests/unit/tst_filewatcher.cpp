#include "component/FileWatcher.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestFileWatcher : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString file(const QString &name) const { return m_dir.filePath(name); }

    static bool write(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void pathLosesTheFileScheme_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        const QString path = m_dir.filePath("a.qml");
        QTest::newRow("file URL") << "file://" + path << path;
        QTest::newRow("plain path") << path << path;
        QTest::newRow("scheme in upper case is a name") << "FILE://" + path << "FILE://" + path;
    }

    void pathLosesTheFileScheme()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        FileWatcher watcher;
        QSignalSpy changed(&watcher, &FileWatcher::pathChanged);
        watcher.setPath(given);
        QCOMPARE(watcher.path(), stored);
        QCOMPARE(changed.count(), 1);
        watcher.setPath(stored);
        QCOMPARE(changed.count(), 1);
    }

    void reportsChangesAcrossReplacement()
    {
        const QString path = file("watched.qml");
        QVERIFY(write(path, "first"));
        FileWatcher watcher;
        QSignalSpy changed(&watcher, &FileWatcher::fileChanged);
        watcher.setPath("file://" + path);

        QVERIFY(write(path, "second"));
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 10000);

        // Deleted, then written again under the same name, as some editors save.
        QVERIFY(QFile::remove(path));
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 2, 10000);
        QVERIFY(write(path, "third"));
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 3, 10000);

        const int before = changed.count();
        QTest::qWait(200);
        QVERIFY(write(path, "fourth"));
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() > before, 10000);
    }

    void fileCreatedAfterTheWatchStarts()
    {
        const QString path = file("later.qml");
        FileWatcher watcher;
        QSignalSpy changed(&watcher, &FileWatcher::fileChanged);
        watcher.setPath(path);
        QVERIFY(write(path, "now it exists"));
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 10000);
    }
};

QTEST_GUILESS_MAIN(TestFileWatcher)
#include "tst_filewatcher.moc"
