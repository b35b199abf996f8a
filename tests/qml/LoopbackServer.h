#pragma once

#include "LoopbackHttpServer.h"

#include <QJsonDocument>
#include <QObject>
#include <QStringList>
#include <QUrlQuery>
#include <QVariantList>
#include <QVariantMap>

// The loopback HTTP server for documents under test: it answers every request with
// `answer`, or with the reply set for its path, and lets the test read back what arrived
// (query and headers decoded).
class LoopbackServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString answer MEMBER m_answer)
    // While set, requests wait unanswered until release().
    Q_PROPERTY(bool hold MEMBER m_hold)
public:
    explicit LoopbackServer(QObject *parent = nullptr)
        : QObject(parent)
    {
        m_server.setHandler([this](const LoopbackHttpServer::Request &request) {
            LoopbackHttpServer::Response response = answered(request);
            response.hold = response.hold || m_hold;
            return response;
        });
        m_server.listen();
    }

    Q_INVOKABLE QString url(const QString &path) const { return m_server.url(path); }
    Q_INVOKABLE int heldCount() const { return m_server.heldCount(); }
    // Held requests get the reply of their path as it stands now.
    Q_INVOKABLE void release()
    {
        m_server.release([this](const LoopbackHttpServer::Request &request) {
            LoopbackHttpServer::Response response = answered(request);
            response.hold = false;
            return response;
        });
    }

    // The reply for one path (query ignored): `body` (text, or an object or array sent as
    // JSON), `status` (200), `hold` (answer only on release()), `cut` (close the
    // connection before the body, a transport failure).
    Q_INVOKABLE void route(const QString &path, const QVariantMap &reply) { m_routes.insert(path, reply); }
    Q_INVOKABLE void clearRoutes() { m_routes.clear(); }

    // Each request as {method, path, query, headers, headerNames, body}; the names in
    // `headers` are in lower case, `headerNames` lists them as sent.
    Q_INVOKABLE QVariantList requests() const
    {
        QVariantList list;
        for (const LoopbackHttpServer::Request &request : m_server.requests()) {
            const QString target = QString::fromUtf8(request.target);
            const qsizetype mark = target.indexOf('?');
            QVariantMap query;
            if (mark >= 0) {
                for (const auto &[key, value] : QUrlQuery(target.mid(mark + 1)).queryItems(QUrl::FullyDecoded))
                    query.insert(key, value);
            }
            QVariantMap headers;
            for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
                headers.insert(QString::fromUtf8(it.key()), QString::fromUtf8(it.value()));
            QStringList headerNames;
            for (const QByteArray &name : request.headerNames)
                headerNames.append(QString::fromUtf8(name));
            list.append(QVariantMap{{"method", QString::fromUtf8(request.method)},
                                    {"path", mark >= 0 ? target.left(mark) : target},
                                    {"query", query},
                                    {"headers", headers},
                                    {"headerNames", headerNames},
                                    {"body", QString::fromUtf8(request.body)}});
        }
        return list;
    }

private:
    static QString pathOf(const QByteArray &target)
    {
        const QString text = QString::fromUtf8(target);
        return text.left(text.indexOf('?'));
    }

    LoopbackHttpServer::Response answered(const LoopbackHttpServer::Request &request) const
    {
        LoopbackHttpServer::Response response;
        response.headers = {{"Content-Type", "application/json; charset=utf-8"}};
        const auto route = m_routes.constFind(pathOf(request.target));
        if (route == m_routes.cend()) {
            response.body = m_answer.toUtf8();
            return response;
        }
        const QVariant body = route->value("body");
        response.body = body.typeId() == QMetaType::QString
                ? body.toString().toUtf8()
                : QJsonDocument::fromVariant(body).toJson(QJsonDocument::Compact);
        response.status = route->value("status", 200).toInt();
        response.hold = route->value("hold").toBool();
        response.cutAfter = route->value("cut").toBool() ? 0 : -1;
        return response;
    }

    LoopbackHttpServer m_server;
    QString m_answer;
    bool m_hold = false;
    QMap<QString, QVariantMap> m_routes;
};
