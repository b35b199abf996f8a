#include "picture/Screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Talvenix {

namespace {

// Enough for every screenshot of one millisecond; past it the folder is not sane.
constexpr int kMaxSameName = 1000;

} // namespace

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
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Kelmora");
}

// Opening with NewOnly claims a name atomically, so two panes saving in the same
// millisecond never write into one file.
QString Screenshot::saveNew(const QVideoFrame &frame, const QString &folder, const QString &filename)
{
    const QImage image = imageOf(frame);
    if (image.isNull() || !QDir().mkpath(folder))
        return QString();
    const QFileInfo name(filename);
    const QByteArray format = name.suffix().isEmpty() ? QByteArray("png") : name.suffix().toLatin1();
    for (int n = 0; n < kMaxSameName; ++n) {
        const QString suffix = name.suffix().isEmpty() ? QString() : QStringLiteral(".") + name.suffix();
        const QString candidate = QDir(folder).filePath(
            n == 0 ? filename : QStringLiteral("%1_%2%3").arg(name.completeBaseName()).arg(n).arg(suffix));
        QFile file(candidate);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (image.save(&file, format.constData()))
                return QFileInfo(candidate).absoluteFilePath();
            file.remove();
            return QString();
        }
        if (!file.exists())
            return QString();
    }
    return QString();
}

} // namespace Talvenix
