#pragma once

#include "ListSource.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QUrlQuery>

#include <optional>

class ListFilter;

// The user behind a token: every answer is bounded by the subtree of their organization.
struct Caller
{
    QString userId;
    QString orgPath;
};

// Every read and write the API makes, each returning a whole answer envelope, so a
// database failure becomes an error answer instead of a broken one.
class RecordQuery
{
public:
    explicit RecordQuery(QSqlDatabase &db);

    std::optional<Caller> caller(const QStringList &tokens);
    QJsonObject login(const QByteArray &body);
    QJsonObject provinces(const Caller &caller);
    QJsonObject children(const QUrlQuery &query, const Caller &caller);
    QJsonObject list(ListSource::Kind kind, const QUrlQuery &query, const Caller &caller, bool rowsMember);
    QJsonObject page(ListSource::Kind kind, const QUrlQuery &query, const Caller &caller);
    QJsonObject entity(ListSource::Kind kind, const QString &id, const Caller &caller);
    QJsonObject soundOfCamera(const QString &cameraId, const Caller &caller);
    QJsonObject version();

private:
    QJsonObject organizations(const QString &condition, const QVariant &value, const Caller &caller);
    QJsonObject login(const QString &account, const QString &passwordMd5);
    std::optional<QJsonArray> select(const QString &sql, const QVariantList &values);
    std::optional<qint64> count(const ListSource &source, const ListFilter &filter);
    static QJsonObject databaseError();

    QSqlDatabase &m_db;
};
