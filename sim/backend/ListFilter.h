#pragma once

#include "ListSource.h"

#include <QDateTime>
#include <QString>
#include <QUrlQuery>
#include <QVariantList>

// The WHERE clause of one list request, from the query's filter keys (an empty value
// means all) and the caller's organization, which bounds every answer. Values are
// always bound, never spliced into the SQL.
class ListFilter
{
public:
    ListFilter(const ListSource &source, const QString &scopePath, const QDateTime &now);

    // False, with a text naming the key and the value, when a filter value is malformed.
    bool parse(const QUrlQuery &query, QString *error);
    void require(const QString &condition, const QVariantList &values);

    QString where() const;
    const QVariantList &values() const { return m_values; }

private:
    bool parseChoice(const QUrlQuery &query, const QString &key, const QStringList &allowed, QString *value,
                     QString *error) const;
    void addOrganization(const QString &orgId);
    void addOnline(bool online);
    void addKeywords(const QString &keywords);

    const ListSource &m_source;
    QDateTime m_now;
    QStringList m_conditions;
    QVariantList m_values;
};
