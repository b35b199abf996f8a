/*
 * Gives QML file, clipboard, id and platform helpers, each a thin call into Qt or a compile-time
 * platform check.
 */
#include "FluTools.h"

#include "FluLogging.h"

#include <QClipboard>
#include <QDir>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>
#include <QUuid>

FluTools::FluTools(QObject *parent)
    : QObject(parent)
{
}

bool FluTools::showFileInFolder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        qCWarning(lcFluent) << "cannot show a missing file:" << path;
        return false;
    }
#ifdef Q_OS_WIN
    // explorer.exe takes "/select," followed by the native path, which opens the parent folder
    // with the file highlighted.
    return QProcess::startDetached(QStringLiteral("explorer.exe"),
                                   {QStringLiteral("/select,"), QDir::toNativeSeparators(info.absoluteFilePath())});
#else
    // Elsewhere only a folder opens: a directory opens itself, a file opens its parent, and
    // nothing is selected.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
#endif
}

bool FluTools::exists(const QString &path) const
{
    // An empty path is answered false before the filesystem is touched.
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString FluTools::toLocalFile(const QUrl &url) const
{
    // A URL with any other scheme comes back as its full text, scheme included.
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

void FluTools::clipText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString FluTools::uuid() const
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool FluTools::isMacos() const
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

bool FluTools::isLinux() const
{
#ifdef Q_OS_LINUX
    return true;
#else
    return false;
#endif
}

bool FluTools::isWin() const
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}
