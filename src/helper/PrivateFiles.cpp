/*
 * Creates folders and sets owner-only permissions on them and on files, using the permission sets
 * the header declares.
 */
#include "helper/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString PrivateFiles::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

bool PrivateFiles::makeFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QString data = dataFolder();
    // A folder under the data folder also closes the data folder itself, and the result of that
    // call is ignored.
    if (QDir::cleanPath(folder).startsWith(QDir::cleanPath(data)))
        QFile::setPermissions(data, kFolder);
    return QFile::setPermissions(folder, kFolder);
}

bool PrivateFiles::closeFile(const QString &path)
{
    return QFile::exists(path) && QFile::setPermissions(path, kFile);
}
