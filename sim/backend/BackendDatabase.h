#pragma once

#include "SimDevice.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The platform's SQLite database: schema, the demo dataset on first use, and the
// device side (listing devices for a farm, recording their heartbeats). Lives on the
// thread that opened it, like every QSqlDatabase connection.
class BackendDatabase
{
public:
    BackendDatabase();
    ~BackendDatabase();
    BackendDatabase(const BackendDatabase &) = delete;
    BackendDatabase &operator=(const BackendDatabase &) = delete;

    // Opens (or with `fresh` recreates) the file and seeds it when it holds no data.
    bool open(const QString &file, bool fresh);
    QString lastError() const { return m_error; }
    QSqlDatabase &connection() { return m_db; }

    QList<SimDevice> devices();
    // False when no device has that id.
    bool markHeartbeat(const QString &deviceId, const QDateTime &at);
    bool markSilent(const QString &deviceId);
    // Moves every recorder and supervision camera (and their stream addresses) into
    // `network` ("a.b.c"), keeping the last part of each address.
    bool placeFarm(const QString &network);

private:
    bool createSchema();
    bool isEmpty();
    // True for a missing file or one of this version of the data.
    bool isCurrent(const QString &file) const;
    bool fail(const QString &what, const QString &why);
    QList<SimChannel> channelsOf(const QString &nvrId);
    bool setHeartbeat(const QString &deviceId, const QVariant &at);

    QString m_connectionName;
    QSqlDatabase m_db;
    QString m_error;
};
