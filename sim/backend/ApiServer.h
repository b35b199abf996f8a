#pragma once

#include "ApiFaults.h"
#include "RecordQuery.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QObject>

#include <functional>

// The platform's HTTP API: every endpoint the program calls, the token check in front
// of all but login, and an answer envelope for everything else that arrives, so no
// request goes unanswered or brings the server down.
class ApiServer : public QObject
{
    Q_OBJECT
public:
    ApiServer(RecordQuery &records, ApiFaults &faults, QObject *parent = nullptr);

    // The bound port, or 0 when the address cannot be taken.
    quint16 listen(const QHostAddress &address, quint16 port);

private:
    using Handler = std::function<QJsonObject(const Caller &)>;
    using EntityHandler = std::function<QJsonObject(const QString &id, const Caller &)>;

    void addListRoutes();
    void addEntityRoute(const QString &path, const EntityHandler &handler);
    QJsonObject authorized(const QHttpServerRequest &request, const Handler &handler);

    QHttpServer m_server;
    RecordQuery &m_records;
};
