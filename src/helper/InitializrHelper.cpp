/*
 * Generates a starter project. generate checks the name and folder through refusal and creates
 * <path>/<name>. writeProject then copies the FluentUI source tree found beside the executable
 * into a FluentUI subfolder and writes each resource template to its target. Templates marked
 * fillName have every "%1" replaced by the project name, in both their text and their target name;
 * the others are copied byte for byte and made writable by the owner. Results reach QML only
 * through the error and success signals.
 */
#include "helper/InitializrHelper.h"

#include "log/LogCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

struct Template
{
    const char *resource;
    const char *target; // "%1" is the project name
    bool fillName;      // true: "%1" in the text becomes the name; false: plain copy
};

// A target containing %1 takes the project name: "src/%1_en_US.ts" with the name "demo" becomes
// "src/demo_en_US.ts".
const Template kTemplates[] = {
    {":/res/template/CMakeLists.txt.in", "CMakeLists.txt", true},
    {":/res/template/src/CMakeLists.txt.in", "src/CMakeLists.txt", true},
    {":/res/template/src/main.cpp.in", "src/main.cpp", true},
    {":/res/template/src/main.qml.in", "src/main.qml", true},
    {":/res/template/src/en_US.ts.in", "src/%1_en_US.ts", true},
    {":/res/template/src/zh_CN.ts.in", "src/%1_zh_CN.ts", true},
    {":/res/template/src/App.qml.in", "src/App.qml", false},
    {":/res/template/src/qml.qrc.in", "src/qml.qrc", false},
    {":/res/template/src/logo.ico.in", "src/logo.ico", false},
    {":/res/template/src/README.md.in", "src/README.md", false},
};

// Recursive. It creates to with a single mkdir, so to's parent must already exist. It returns
// false at the first failure and leaves whatever was copied so far in place.
bool copyDir(const QDir &from, const QDir &to)
{
    if (!to.exists() && !QDir().mkdir(to.absolutePath()))
        return false;
    const auto entries = from.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = to.filePath(entry.fileName());
        if (entry.isDir()) {
            if (!copyDir(QDir(entry.filePath()), QDir(target)))
                return false;
            continue;
        }
        // QFile::copy does not overwrite, so an existing file is removed first.
        QFile::remove(target);
        if (!QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// Fails when the resource cannot be read or the destination cannot be opened, and creates parent
// folders as needed. Returns false only when write reports -1.
bool templateToFile(const QString &resource, const QString &destination, const QString &name)
{
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcComponent) << "Failed to open resource file.";
        return false;
    }
    // replace, not arg(): a name such as "a%2" must reach the files as it is.
    const QString text = QString::fromUtf8(source.readAll()).replace(QStringLiteral("%1"), name);
    QDir().mkpath(QFileInfo(destination).absolutePath());
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCDebug(lcComponent) << "Failed to open output file.";
        return false;
    }
    return out.write(text.toUtf8()) >= 0;
}

bool plainCopy(const QString &resource, const QString &destination)
{
    QDir().mkpath(QFileInfo(destination).absolutePath());
    // Removed first for the same reason as in copyDir: QFile::copy will not replace an existing
    // file.
    QFile::remove(destination);
    if (!QFile::copy(resource, destination))
        return false;
    // Copies of resources are read-only; the new project is the user's to edit, and only
    // the user's: a file others may write could be changed under them.
    QFile file(destination);
    return file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

} // namespace

InitializrHelper *InitializrHelper::getInstance()
{
    // Created on the first call and never deleted, so it lives until the process ends.
    static InitializrHelper *instance = new InitializrHelper;
    return instance;
}

// Checks run in this order and the first failing one is returned. For example, "a..b" is refused,
// because any ".." is refused, not only a whole "..".
QString InitializrHelper::refusal(const QString &name, const QString &path) const
{
    if (name.isEmpty())
        return tr("The name cannot be empty");
    if (path.isEmpty())
        return tr("The creation path cannot be empty");
    if (!QDir(path).exists())
        return tr("The path does not exist");
    // The project folder must stay inside the chosen folder.
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1String(".."))
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return tr("The name cannot contain path separators or \"..\"");
    // Any existing entry with that name, file or folder, causes a refusal.
    if (QDir(path).exists(name))
        return tr("%1 folder already exists").arg(name);
    return QString();
}

bool InitializrHelper::writeProject(const QString &projectDir, const QString &name) const
{
    const QDir source(QCoreApplication::applicationDirPath() + QStringLiteral("/source"));
    bool ok = copyDir(source, QDir(projectDir + QStringLiteral("/FluentUI")));
    for (const Template &t : kTemplates) {
        const QString target = projectDir + "/" + QString::fromLatin1(t.target).replace(QStringLiteral("%1"), name);
        const QString resource = QString::fromLatin1(t.resource);
        // The call comes before && ok so that every template is still attempted after a failure;
        // ok ends false if any step failed.
        ok = (t.fillName ? templateToFile(resource, target, name) : plainCopy(resource, target)) && ok;
    }
    return ok;
}

void InitializrHelper::generate(const QString &name, const QString &path)
{
    const QString reason = refusal(name, path);
    if (!reason.isEmpty()) {
        Q_EMIT error(reason);
        return;
    }
    const QString projectDir = QDir(path).filePath(name);
    // On failure, whatever was already written stays in the project folder.
    if (!QDir().mkpath(projectDir) || !writeProject(projectDir, name)) {
        Q_EMIT error(tr("Failed to create the project in %1").arg(projectDir));
        return;
    }
    // success carries the path of the project's top-level CMakeLists.txt.
    Q_EMIT success(projectDir + QStringLiteral("/CMakeLists.txt"));
}
