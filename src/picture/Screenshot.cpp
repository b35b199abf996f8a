#include "picture/Screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace Talvenix {

bool Screenshot::save(const QVideoFrame &frame, const QString &filepath)
{
    if (!frame.isValid())
        return false;
    const QImage image = frame.toImage();
    if (image.isNull())
        return false;
    QDir().mkpath(QFileInfo(filepath).absolutePath());
    return image.save(filepath);
}

QString Screenshot::saveInProgramFolder(const QVideoFrame &frame, const QString &filename)
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshot/") + filename;
    return save(frame, path) ? QFileInfo(path).absoluteFilePath() : QString();
}

} // namespace Talvenix
