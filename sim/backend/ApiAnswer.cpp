/*
 * Builds the JSON envelopes the simulated API answers with.
 */
#include "ApiAnswer.h"

#include <QJsonArray>

QJsonObject ApiAnswer::ok(const QJsonValue &data, const QString &info)
{
    return {{"success", true}, {"code", Ok}, {"info", info}, {"data", data}};
}

QJsonObject ApiAnswer::error(Code code, const QString &info)
{
    return {{"success", false}, {"code", code}, {"info", info}, {"data", QJsonValue::Null}};
}

QJsonObject ApiAnswer::paged(const QJsonArray &rows, qint64 records, int rowsPerPage, int page)
{
    // Pages round up: 45 records at 20 per page give (45+19)/20 = 3. A rowsPerPage of 0 or less
    // gives 0 instead of a division by zero.
    const qint64 pages = rowsPerPage > 0 ? (records + rowsPerPage - 1) / rowsPerPage : 0;
    return ok(QJsonObject{{"rows", rows}, {"records", records}, {"total", pages}, {"page", page}});
}
