/*
 * Answers the API's read requests and logins against the SQL database, returning each result
 * wrapped by ApiAnswer. A request is first tied to a Caller through caller(), and that caller's
 * organization path bounds every list, page, entity and organization query. list and page build
 * their WHERE text with ListFilter, and page adds PageRequest's ordering and limits. All SQL runs
 * through select, which binds values by position and turns rows into JSON objects keyed by the
 * column aliases.
 */
#include "RecordQuery.h"

#include "ApiAnswer.h"
#include "BackendLog.h"
#include "ListFilter.h"
#include "PageRequest.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// lastHeart is stored as epoch seconds and sent as local date-time text in kDateFormat, and a null
// one becomes an empty string. Other fields pass through as their SQL values.
QJsonValue fieldValue(const QString &name, const QVariant &value)
{
    if (name == QLatin1String("lastHeart")) {
        return value.isNull() ? QString()
                              : QDateTime::fromSecsSinceEpoch(value.toLongLong()).toString(kDateFormat);
    }
    return QJsonValue::fromVariant(value);
}

QJsonObject rowObject(const QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    QJsonObject row;
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), fieldValue(record.fieldName(i), query.value(i)));
    return row;
}

bool isMd5Hex(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return pattern.match(text).hasMatch();
}

} // namespace

RecordQuery::RecordQuery(QSqlDatabase &db) : m_db(db) {}

QJsonObject RecordQuery::databaseError()
{
    return ApiAnswer::error(ApiAnswer::ServerError, QStringLiteral("数据库错误，请稍后重试"));
}

// Values bind in list order to the ? placeholders. login also uses this for its INSERT, where
// success gives an empty array, so failure is told apart from no rows only by the empty optional.
std::optional<QJsonArray> RecordQuery::select(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qCWarning(lcBackend) << "query failed:" << query.lastError().text() << sql;
        return std::nullopt;
    }
    QJsonArray rows;
    while (query.next())
        rows.append(rowObject(query));
    return rows;
}

std::optional<Caller> RecordQuery::caller(const QStringList &tokens)
{
    // Tokens are tried in order, and the first one with a session wins. A failed query counts as
    // no match.
    for (const QString &token : tokens) {
        const auto rows = select(QStringLiteral("SELECT u.userId AS userId, o.path AS path FROM session s "
                                                "JOIN users u ON u.userId = s.userId "
                                                "JOIN organize o ON o.orgId = u.organizeId WHERE s.token = ?"),
                                 {token});
        if (rows && !rows->isEmpty()) {
            const QJsonObject row = rows->first().toObject();
            return Caller{row.value("userId").toString(), row.value("path").toString()};
        }
    }
    return std::nullopt;
}

QJsonObject RecordQuery::login(const QByteArray &body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (!document.isObject())
        return ApiAnswer::error(ApiAnswer::BadRequest, QStringLiteral("请求体不是 JSON 对象"));
    const QJsonValue account = document.object().value("account");
    const QJsonValue password = document.object().value("password");
    if (!account.isString() || account.toString().trimmed().isEmpty())
        return ApiAnswer::error(ApiAnswer::BadRequest, QStringLiteral("缺少参数 account"));
    // The client sends the password's MD5 as 32 hex digits. Lowercasing it, and the stored digest
    // too, makes the comparison ignore case.
    if (!password.isString() || !isMd5Hex(password.toString()))
        return ApiAnswer::error(ApiAnswer::BadRequest, QStringLiteral("参数 password 应为密码的 MD5 十六进制文本"));
    return login(account.toString().trimmed(), password.toString().toLower());
}

QJsonObject RecordQuery::login(const QString &account, const QString &passwordMd5)
{
    // The account text may match either the account or the mobile column. Only the first row
    // returned is checked.
    const auto rows = select(
        QStringLiteral("SELECT u.userId AS userId, u.code AS code, u.userName AS userName, u.account AS account, "
                       "u.departmentId AS departmentId, u.objectId AS objectId, u.isSystem AS isSystem, "
                       "u.organizeId AS organizeId, o.orgName AS organizeName, o.layer AS layer, "
                       "u.passwordMd5 AS passwordMd5 FROM users u JOIN organize o ON o.orgId = u.organizeId "
                       "WHERE u.account = ? OR u.mobile = ?"),
        {account, account});
    if (!rows)
        return databaseError();
    // An unknown account and a wrong password give the same answer.
    if (rows->isEmpty() || rows->first().toObject().value("passwordMd5").toString().toLower() != passwordMd5)
        return ApiAnswer::error(ApiAnswer::Unauthorized, QStringLiteral("账号或密码错误"));

    QJsonObject user = rows->first().toObject();
    user.remove("passwordMd5");
    // isSystem arrives from SQL as an integer and goes out as a JSON boolean.
    user.insert("isSystem", user.value("isSystem").toInt() != 0);
    // Id128 gives 32 hex digits with no braces or dashes.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // The session row is written by position: token, userId, then the login time in epoch seconds.
    if (!select(QStringLiteral("INSERT INTO session VALUES (?, ?, ?)"),
                {token, user.value("userId").toString(), QDateTime::currentSecsSinceEpoch()}))
        return databaseError();
    user.insert("token", token);
    return ApiAnswer::ok(user, QStringLiteral("登录成功"));
}

QJsonObject RecordQuery::provinces(const Caller &caller)
{
    return organizations(QStringLiteral("layer = ?"), 6, caller);
}

QJsonObject RecordQuery::children(const QUrlQuery &query, const Caller &caller)
{
    const QString parent = query.queryItemValue(QStringLiteral("orgId"), QUrl::FullyDecoded).trimmed();
    if (parent.isEmpty())
        return ApiAnswer::error(ApiAnswer::BadRequest, QStringLiteral("缺少参数 orgId"));
    // A parent outside the caller's subtree yields an empty list rather than an error, because the
    // path bound still applies.
    return organizations(QStringLiteral("parentId = ?"), parent, caller);
}

QJsonObject RecordQuery::organizations(const QString &condition, const QVariant &value, const Caller &caller)
{
    // condition is spliced into the SQL, but only from this file's fixed texts; the value is
    // bound.
    const auto rows = select(QStringLiteral("SELECT orgId, orgName, parentId, layer FROM organize "
                                            "WHERE path LIKE ? AND %1 ORDER BY orgId").arg(condition),
                             {caller.orgPath + '%', value});
    return rows ? ApiAnswer::ok(*rows) : databaseError();
}

QJsonObject RecordQuery::list(ListSource::Kind kind, const QUrlQuery &query, const Caller &caller, bool rowsMember)
{
    const ListSource &source = ListSource::of(kind);
    ListFilter filter(source, caller.orgPath, QDateTime::currentDateTime());
    QString error;
    if (!filter.parse(query, &error))
        return ApiAnswer::error(ApiAnswer::BadRequest, error);
    // There is no paging here: every matching row comes back in the kind's default order, with the
    // key column last, and page.sidx is not read.
    const auto rows = select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4, %5")
                                 .arg(source.columns, source.from, filter.where(), source.defaultSort, source.keyColumn),
                             filter.values());
    if (!rows)
        return databaseError();
    // rowsMember wraps the array as an object with a single "rows" member.
    return ApiAnswer::ok(rowsMember ? QJsonValue(QJsonObject{{"rows", *rows}}) : QJsonValue(*rows));
}

QJsonObject RecordQuery::page(ListSource::Kind kind, const QUrlQuery &query, const Caller &caller)
{
    const ListSource &source = ListSource::of(kind);
    ListFilter filter(source, caller.orgPath, QDateTime::currentDateTime());
    PageRequest paging;
    QString error;
    // Paging is checked before the filter, so when both are malformed the paging error is the one
    // reported.
    if (!paging.parse(query, source, &error) || !filter.parse(query, &error))
        return ApiAnswer::error(ApiAnswer::BadRequest, error);
    const auto records = count(source, filter);
    const auto rows = select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT ? OFFSET ?")
                                 .arg(source.columns, source.from, filter.where(), paging.orderBy()),
                             filter.values() + QVariantList{paging.rows(), paging.offset()});
    if (!records || !rows)
        return databaseError();
    // The count covers every matching row, not just this page; both queries use the same filter.
    return ApiAnswer::paged(*rows, *records, paging.rows(), paging.page());
}

std::optional<qint64> RecordQuery::count(const ListSource &source, const ListFilter &filter)
{
    const auto rows = select(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2").arg(source.from, filter.where()),
                             filter.values());
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first().toObject().value("n").toInteger();
}

QJsonObject RecordQuery::entity(ListSource::Kind kind, const QString &id, const Caller &caller)
{
    const ListSource &source = ListSource::of(kind);
    // An id made only of spaces counts as missing, and the trimmed id is what gets looked up.
    if (id.trimmed().isEmpty())
        return ApiAnswer::error(ApiAnswer::BadRequest, QStringLiteral("缺少参数 %1").arg(source.idKey));
    ListFilter filter(source, caller.orgPath, QDateTime::currentDateTime());
    // The scope condition still applies, so a record outside the caller's subtree answers
    // NotFound, just like a missing one.
    filter.require(source.keyColumn + QStringLiteral(" = ?"), {id.trimmed()});
    const auto rows = select(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(source.columns, source.from, filter.where()),
                             filter.values());
    if (!rows)
        return databaseError();
    if (rows->isEmpty())
        return ApiAnswer::error(ApiAnswer::NotFound, QStringLiteral("%1不存在: %2").arg(source.what, id.trimmed()));
    return ApiAnswer::ok(rows->first());
}

QJsonObject RecordQuery::soundOfCamera(const QString &cameraId, const Caller &caller)
{
    const QJsonObject camera = entity(ListSource::Kind::Channels, cameraId, caller);
    // Any failure answer from the camera lookup, such as a missing id, not found or a database
    // error, is passed back unchanged.
    if (camera.value("code").toInt() != ApiAnswer::Ok)
        return camera;
    // A camera is bound to the first sound box of its enterprise.
    const ListSource &source = ListSource::of(ListSource::Kind::SoundBoxes);
    ListFilter filter(source, caller.orgPath, QDateTime::currentDateTime());
    // The enterprise comes from the camera row, and the sound box query keeps the caller's scope.
    filter.require(QStringLiteral("s.enterpriseId = ?"), {camera.value("data").toObject().value("enterpriseId").toString()});
    const auto rows = select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY s.id LIMIT 1")
                                 .arg(source.columns, source.from, filter.where()),
                             filter.values());
    if (!rows)
        return databaseError();
    if (rows->isEmpty())
        return ApiAnswer::error(ApiAnswer::NotFound, QStringLiteral("该摄像头未绑定音箱: %1").arg(cameraId.trimmed()));
    return ApiAnswer::ok(rows->first());
}

QJsonObject RecordQuery::version()
{
    const auto rows = select(QStringLiteral("SELECT version, body FROM version LIMIT 1"), {});
    if (!rows)
        return databaseError();
    if (rows->isEmpty())
        return ApiAnswer::error(ApiAnswer::NotFound, QStringLiteral("没有版本信息"));
    return ApiAnswer::ok(rows->first());
}
