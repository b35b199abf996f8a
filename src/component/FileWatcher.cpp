#include "component/FileWatcher.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A dropped file arrives as a URL. Windows paths follow the three slashes ("D:/..."),
// elsewhere the third slash is the root of the path and must stay.
QString withoutFileScheme(QString path)
{
#ifdef Q_OS_WIN
    return path.remove(QStringLiteral("file:///"));
#else
    return path.replace(QStringLiteral("file:///"), QStringLiteral("/"));
#endif
}

} // namespace

FileWatcher::FileWatcher(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        Q_EMIT fileChanged();
        // Editors often replace the file instead of writing it; watch the name afresh.
        watch();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatcher::onDirectoryChanged);
}

void FileWatcher::setPath(const QString &path)
{
    if (m_path == path)
        return;
    m_path = path;
    Q_EMIT pathChanged();
    m_path = withoutFileScheme(m_path);
    watch();
}

void FileWatcher::watch()
{
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    if (m_path.isEmpty())
        return;
    // The folder is watched too: a file that is deleted and written again can only be
    // picked up again once it exists.
    const QFileInfo file(m_path);
    if (file.dir().exists())
        m_watcher.addPath(file.absolutePath());
    if (file.exists())
        m_watcher.addPath(m_path);
}

void FileWatcher::onDirectoryChanged()
{
    if (!m_watcher.files().isEmpty() || !QFileInfo::exists(m_path))
        return;
    m_watcher.addPath(m_path);
    Q_EMIT fileChanged();
}
