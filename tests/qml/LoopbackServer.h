#pragma once

#include "LoopbackHttpServer.h"

#include <QJsonDocument>
#include <QObject>
#include <QStringList>
#include <QUrlQuery>
#include <QVariantList>
#include <QVariantMap>

// The loopback HTTP server for documents under test: it answers every request with
// `answer` and lets the test read back what arrived (query and headers decoded).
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
        m_server.setHandler([this](const LoopbackHttpServer::Request &) {
            LoopbackHttpServer::Response response = answered();
            response.hold = m_hold;
            return response;
        });
        m_server.listen();
    }

    Q_INVOKABLE QString url(const QString &path) const { return m_server.url(path); }
    Q_INVOKABLE int heldCount() const { return m_server.heldCount(); }
    Q_INVOKABLE void release() { m_server.release(answered()); }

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
    LoopbackHttpServer::Response answered() const
    {
        LoopbackHttpServer::Response response;
        response.headers = {{"Content-Type", "application/json; charset=utf-8"}};
        response.body = m_answer.toUtf8();
        return response;
    }

    LoopbackHttpServer m_server;
    QString m_answer;
    bool m_hold = false;
};
