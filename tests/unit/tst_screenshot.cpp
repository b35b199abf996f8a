/*
 * Tests how Screenshot picks a folder and writes files. folderFor uses a "screenshot" folder
 * inside the program folder, or else the user's Pictures plus "Kelmora". saveNew writes a frame
 * under a name that no existing file uses. Test mode for QStandardPaths keeps that fallback folder
 * apart from the real one.
 */
#include "picture/Screenshot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QtTest>

#include <algorithm>

using Talvenix::Screenshot;

namespace {

// A frame of one colour, in the 32-bit format that maps straight onto an image.
QVideoFrame picture(QRgb colour)
{
    // A 32-bit format, so each pixel is filled with one quint32.
    QVideoFrame frame(QVideoFrameFormat(QSize(32, 24), QVideoFrameFormat::Format_BGRA8888));
    // If the frame cannot be mapped, an invalid frame is returned.
    if (!frame.map(QVideoFrame::WriteOnly))
        return QVideoFrame();
    for (int y = 0; y < frame.height(); ++y) {
        // Rows are found through bytesPerLine, since a line may be longer than width times four.
        auto *line = reinterpret_cast<quint32 *>(frame.bits(0) + y * frame.bytesPerLine(0));
        std::fill(line, line + frame.width(), quint32(colour));
    }
    frame.unmap();
    return frame;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestScreenshot : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString pictures() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Kelmora");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Must be enabled before pictures() is first asked for a path.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    // The program's own folder when it can be written, else the user's Pictures.
    void folderFollowsWhatCanBeWritten_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<bool>("own");

        QTest::newRow("writable program folder") << QStringLiteral("program") << true;
        QTest::newRow("screenshot folder already there") << QStringLiteral("used") << true;
        QTest::newRow("not a folder") << QStringLiteral("file.txt") << false;
        QTest::newRow("missing") << QStringLiteral("missing/deeper") << false;
    }

    void folderFollowsWhatCanBeWritten()
    {
        QFETCH(QString, programFolder);
        QFETCH(bool, own);
        // The same fixture is built for each row; mkpath does nothing when a folder is already
        // there.
        QDir(m_dir.path()).mkpath(QStringLiteral("program"));
        QDir(m_dir.path()).mkpath(QStringLiteral("used/screenshot"));
        QFile file(m_dir.filePath(QStringLiteral("file.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        const QString folder = m_dir.filePath(programFolder);
        // For example "program" gives <dir>/program/screenshot, while "file.txt" is not a folder,
        // so the answer is the Pictures folder.
        QCOMPARE(Screenshot::folderFor(folder), own ? folder + QStringLiteral("/screenshot") : pictures());
        // Choosing a folder does not create it.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("program/screenshot"))));
    }

    // Same name in the same millisecond: the earlier file stays as it was.
    void neverOverwrites()
    {
        const QString folder = m_dir.filePath(QStringLiteral("shots"));
        const QString name = QStringLiteral("截图_20261213_101010_123.png");
        QDir().mkpath(folder);
        QFile earlier(folder + "/" + name);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the user's picture");
        earlier.close();

        // The name is already taken, so the first save gets the suffix _1 and the second _2, each
        // placed before the extension.
        const QString first = Screenshot::saveNew(picture(qRgb(200, 0, 0)), folder, name);
        const QString second = Screenshot::saveNew(picture(qRgb(0, 200, 0)), folder, name);

        QCOMPARE(first, folder + QStringLiteral("/截图_20261213_101010_123_1.png"));
        QCOMPARE(second, folder + QStringLiteral("/截图_20261213_101010_123_2.png"));
        QCOMPARE(readFile(folder + "/" + name), QByteArray("the user's picture"));
        QCOMPARE(QImage(first).pixel(5, 5), qRgb(200, 0, 0));
        QCOMPARE(QImage(second).pixel(5, 5), qRgb(0, 200, 0));
    }

    void noPictureWritesNothing()
    {
        const QString folder = m_dir.filePath(QStringLiteral("empty"));
        // An invalid frame gives an empty path and does not even create the folder.
        QCOMPARE(Screenshot::saveNew(QVideoFrame(), folder, QStringLiteral("a.png")), QString());
        QVERIFY(!QFileInfo::exists(folder));
    }
};

QTEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
