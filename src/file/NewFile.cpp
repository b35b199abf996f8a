#include "file/NewFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <filesystem>

namespace {

// Enough for every file of one millisecond; past it the folder is not sane.
constexpr int kMaxSameName = 1000;

QString candidate(const QFileInfo &name, int n)
{
    if (n == 0)
        return name.fileName();
    const QString suffix = name.suffix().isEmpty() ? QString() : QStringLiteral(".") + name.suffix();
    return QStringLiteral("%1_%2%3").arg(name.completeBaseName()).arg(n).arg(suffix);
}

} // namespace

// Opening with NewOnly claims a name atomically, so two panes saving in the same
// millisecond never write into one file.
QString NewFile::claim(const QString &folder, const QString &filename)
{
    if (!QDir().mkpath(folder))
        return QString();
    const QFileInfo name(filename);
    for (int n = 0; n < kMaxSameName; ++n) {
        const QString path = QDir(folder).filePath(candidate(name, n));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QFileInfo(path).absoluteFilePath();
        if (!file.exists())
            return QString();
    }
    return QString();
}

QString NewFile::fitName(const QString &name)
{
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString fitted = name.trimmed();
    fitted.replace(unfit, QStringLiteral("_"));
    return fitted.isEmpty() ? QStringLiteral("录像") : fitted;
}

bool NewFile::replace(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    return !error;
}

QString NewFile::userFolder(int standardLocation)
{
    return QStandardPaths::writableLocation(QStandardPaths::StandardLocation(standardLocation))
           + QStringLiteral("/Kelmora");
}
