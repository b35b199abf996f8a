#pragma once

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

// Scratch files for the documents under test, which cannot write files themselves. Each
// instance has its own folder, removed with it.
class TestFiles : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder CONSTANT)
public:
    using QObject::QObject;

    QString folder() const { return m_dir.path(); }

    Q_INVOKABLE QString path(const QString &name) const { return m_dir.filePath(name); }
    Q_INVOKABLE QString url(const QString &name) const { return QUrl::fromLocalFile(path(name)).toString(); }

    // Writes `text` as UTF-8, creating missing folders; false when it cannot.
    Q_INVOKABLE bool write(const QString &name, const QString &text) const
    {
        const QString target = path(name);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
    }

    Q_INVOKABLE bool remove(const QString &name) const { return QFile::remove(path(name)); }
    Q_INVOKABLE bool exists(const QString &name) const { return QFileInfo::exists(path(name)); }

private:
    QTemporaryDir m_dir;
};
