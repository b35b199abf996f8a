/*
 * Turns a player's video frame into a QImage and writes it to disk, either to a given path or
 * under a fresh name in a screenshot folder. Both paths go through imageOf, so an invalid frame
 * gives a null image and a failure before the disk is touched. saveNew claims the name through
 * NewFile before writing and removes the claimed file again if writing fails.
 */
#include "picture/Screenshot.h"

#include "file/NewFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Talvenix {

QImage Screenshot::imageOf(const QVideoFrame &frame)
{
    return frame.isValid() ? frame.toImage() : QImage();
}

bool Screenshot::save(const QVideoFrame &frame, const QString &filepath)
{
    const QImage image = imageOf(frame);
    if (image.isNull())
        return false;
    QDir().mkpath(QFileInfo(filepath).absolutePath());
    return image.save(filepath);
}

QString Screenshot::saveInProgramFolder(const QVideoFrame &frame, const QString &filename)
{
    return saveNew(frame, folderFor(QCoreApplication::applicationDirPath()), filename);
}

QString Screenshot::folderFor(const QString &programFolder)
{
    const QString own = programFolder + QStringLiteral("/screenshot");
    const QFileInfo target(QFileInfo::exists(own) ? own : programFolder);
    if (target.isDir() && target.isWritable())
        return own;
    return NewFile::userFolder(QStandardPaths::PicturesLocation);
}

QString Screenshot::saveNew(const QVideoFrame &frame, const QString &folder, const QString &filename)
{
    const QImage image = imageOf(frame);
    if (image.isNull())
        return QString();
    const QString path = NewFile::claim(folder, filename);
    if (path.isEmpty())
        return QString();
    const QString suffix = QFileInfo(filename).suffix();
    // A name with no suffix, such as "shot", is written as PNG; otherwise the suffix, such as
    // "jpg", picks the image writer.
    if (image.save(path, suffix.isEmpty() ? "png" : suffix.toLatin1().constData()))
        return path;
    QFile::remove(path);
    return QString();
}

} // namespace Talvenix
