#pragma once

#include <QObject>
#include <QString>

// Where a download goes, and whether it may continue an earlier, interrupted one.
class FluDownloadParam : public QObject
{
    Q_OBJECT
public:
    FluDownloadParam(const QString &destPath, bool append, QObject *parent);

    QString destPath() const { return m_destPath; }
    bool append() const { return m_append; }

private:
    QString m_destPath;
    bool m_append = false;
};
