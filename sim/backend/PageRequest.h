#pragma once

#include "ListSource.h"

#include <QString>
#include <QUrlQuery>

// The paging keys of a request: "page.rows", "page.page" (from 1), "page.sidx" (backend
// column names, comma-separated, or "rand()") and "page.sord" ("asc", "desc" or empty).
// Missing keys take defaults; malformed ones are refused with a text naming them.
class PageRequest
{
public:
    static constexpr int kDefaultRows = 30;
    static constexpr int kMaxRows = 1000;

    bool parse(const QUrlQuery &query, const ListSource &source, QString *error);

    int rows() const { return m_rows; }
    int page() const { return m_page; }
    qint64 offset() const { return qint64(m_page - 1) * m_rows; }
    QString orderBy() const { return m_orderBy; }

private:
    bool parseNumber(const QUrlQuery &query, const QString &key, int fallback, int max, int *value,
                     QString *error) const;
    bool parseSort(const QUrlQuery &query, const ListSource &source, QString *error);

    int m_rows = kDefaultRows;
    int m_page = 1;
    QString m_orderBy;
};
