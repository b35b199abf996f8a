#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The platform's answer envelope: `code` (200 = success), `info` and `data`, with
// `success` beside them so the login window and every other caller read the same shape.
class ApiAnswer
{
public:
    enum Code { Ok = 200, BadRequest = 400, Unauthorized = 401, NotFound = 404, ServerError = 500 };

    static QJsonObject ok(const QJsonValue &data, const QString &info = QStringLiteral("成功"));
    static QJsonObject error(Code code, const QString &info);
    static QJsonObject paged(const QJsonArray &rows, qint64 records, int rowsPerPage, int page);
};
