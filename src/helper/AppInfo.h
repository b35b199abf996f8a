#pragma once

#include <QObject>
#include <QString>

// The program's version for the UI, and a way to exercise crash capture.
class AppInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY versionChanged)
public:
    static AppInfo *getInstance();

    QString version() const { return m_version; }
    void setVersion(const QString &version);

    // Writes to the null address; only crash capture deals with what follows.
    Q_INVOKABLE void testCrash();

Q_SIGNALS:
    void versionChanged();

private:
    AppInfo();

    QString m_version;
};
