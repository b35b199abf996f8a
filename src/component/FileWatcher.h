#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

// Reports changes of one file; the hot-load window reloads a document with it.
class FileWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
public:
    explicit FileWatcher(QObject *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);

Q_SIGNALS:
    void pathChanged();
    void fileChanged();

private:
    void watch();
    void onDirectoryChanged();

    QString m_path;
    QFileSystemWatcher m_watcher;
};
