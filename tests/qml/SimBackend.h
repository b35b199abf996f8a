#pragma once

#include "BackendService.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QTemporaryDir>
#include <QVariantMap>

// The platform's backend with its demo data, in-process on loopback, for documents that
// should meet real answers: real paging, filters and the caller's organization bounds.
class SimBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url CONSTANT)
public:
    explicit SimBackend(QObject *parent = nullptr)
        : QObject(parent)
    {
        m_service.start({m_data.path(), true, QHostAddress::LocalHost, 0});
    }

    QString url() const { return m_service.baseUrl(); }
    QList<SimDevice> devices() { return m_service.devices(); }

    // The login answer's `data` for a demo account (all share the demo password).
    Q_INVOKABLE QVariantMap login(const QString &account)
    {
        QNetworkRequest request(QUrl(url() + QStringLiteral("/login")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        const QByteArray password = QCryptographicHash::hash("123456", QCryptographicHash::Md5).toHex();
        const QJsonObject body{{"account", account}, {"password", QString::fromLatin1(password)}};
        QNetworkReply *reply = m_network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->deleteLater();
        return QJsonDocument::fromJson(reply->readAll()).object().value("data").toObject().toVariantMap();
    }

private:
    QTemporaryDir m_data;
    BackendService m_service;
    QNetworkAccessManager m_network;
};
