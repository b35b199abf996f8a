#pragma once

#include "BackendService.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantMap>

// The platform's backend with its demo data, in-process on loopback, for documents that
// should meet real answers: real paging, filters and the caller's organization bounds.
// NORVALE_FARM_NET ("127.x.y") moves its recorders' addresses, as norvale-sim's
// --farm-net does, so two runs on one machine need not share the farm's addresses.
class SimBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url CONSTANT)
public:
    explicit SimBackend(QObject *parent = nullptr)
        : QObject(parent)
    {
        BackendService::Config config{m_data.path(), true, QHostAddress::LocalHost, 0};
        const QString network = qEnvironmentVariable("NORVALE_FARM_NET");
        if (!network.isEmpty())
            config.farmNetwork = network;
        if (!m_service.start(config))
            qWarning("simulated backend: %s", qPrintable(m_service.lastError()));
    }

    QString url() const { return m_service.baseUrl(); }
    BackendService &service() { return m_service; }

    // The faults of norvale-sim's control endpoint: "500", "malformed", "empty", or
    // "silent" with the seconds each answer is held.
    Q_INVOKABLE bool setApiFault(const QString &path, const QString &fault, int seconds = 0)
    {
        QString error;
        const auto found = ApiFaults::fault(fault, seconds > 0 ? QString::number(seconds) : QString(), &error);
        if (found && m_service.apiFaults().set(path, *found, &error))
            return true;
        qWarning("API fault not set: %s", qPrintable(error));
        return false;
    }

    Q_INVOKABLE bool liftApiFault(const QString &path) { return m_service.apiFaults().lift(path); }

    // One SQL statement on the demo data, as one who edits the database would (e.g. a
    // record pointed at a camera of another make); it applies from the next request on.
    Q_INVOKABLE bool changeData(const QString &statement)
    {
        const QString name = QStringLiteral("SimBackend.changeData");
        bool done = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_service.databaseFile());
            QSqlQuery query(db);
            done = db.open() && query.exec(statement);
            if (!done)
                qWarning("demo data not changed: %s", qPrintable(query.lastError().text()));
        }
        QSqlDatabase::removeDatabase(name);
        return done;
    }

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
