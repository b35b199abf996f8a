/*
 * Builds the SQL WHERE clause and its bound values for one list request from the query string,
 * limited to the caller's organization subtree. Every condition goes in through require, which
 * keeps condition order and value order in step with the positional placeholders. where() joins
 * the conditions with AND. The ListSource decides which filters apply, and parse must run before
 * where() and values() are used.
 */
#include "ListFilter.h"

namespace {

QString queryValue(const QUrlQuery &query, const QString &key)
{
    return query.queryItemValue(key, QUrl::FullyDecoded).trimmed();
}

QString likePattern(const QString &text)
{
    // Backslash is escaped first, so the backslashes added for '%' and '_' are not doubled. For
    // example, "5%_a" becomes "%5\%\_a%", which matches those characters literally anywhere in the
    // column.
    QString escaped = text;
    escaped.replace('\\', QStringLiteral("\\\\")).replace('%', QStringLiteral("\\%")).replace('_', QStringLiteral("\\_"));
    return '%' + escaped + '%';
}

} // namespace

ListFilter::ListFilter(const ListSource &source, const QString &scopePath, const QDateTime &now)
    : m_source(source), m_now(now)
{
    // This condition is added before any other, so every answer stays inside the caller's subtree
    // even when the query has no filter keys.
    require(QStringLiteral("o.path LIKE ?"), {scopePath + '%'});
}

void ListFilter::require(const QString &condition, const QVariantList &values)
{
    m_conditions.append(condition);
    m_values.append(values);
}

QString ListFilter::where() const
{
    return m_conditions.join(QStringLiteral(" AND "));
}

bool ListFilter::parse(const QUrlQuery &query, QString *error)
{
    const QString orgId = queryValue(query, m_source.orgKey);
    if (!orgId.isEmpty())
        addOrganization(orgId);

    QString value;
    if (!m_source.categoryColumn.isEmpty()) {
        // On a bad value, parse stops at once and keeps the conditions added so far; the caller
        // answers with the error instead.
        if (!parseChoice(query, QStringLiteral("category"), {"001", "002", "003"}, &value, error))
            return false;
        if (!value.isEmpty())
            require(m_source.categoryColumn + QStringLiteral(" = ?"), {value});
    }
    if (!m_source.nvrTypeColumn.isEmpty()) {
        if (!parseChoice(query, QStringLiteral("nvrType"), {"1", "2"}, &value, error))
            return false;
        if (!value.isEmpty())
            require(m_source.nvrTypeColumn + QStringLiteral(" = ?"), {value.toInt()});
    }
    if (!m_source.heartColumn.isEmpty()) {
        if (!parseChoice(query, QStringLiteral("onLine"), {"0", "1"}, &value, error))
            return false;
        if (!value.isEmpty())
            addOnline(value == QLatin1String("1"));
    }
    const QString entId = queryValue(query, QStringLiteral("entId"));
    if (!m_source.enterpriseColumn.isEmpty() && !entId.isEmpty())
        require(m_source.enterpriseColumn + QStringLiteral(" = ?"), {entId});
    if (!m_source.nvrColumn.isEmpty()) {
        const QString nvrId = queryValue(query, QStringLiteral("nvrId"));
        // Kinds with an nvr column cannot list across recorders, so a missing or empty nvrId
        // fails.
        if (nvrId.isEmpty()) {
            *error = QStringLiteral("缺少参数 nvrId");
            return false;
        }
        require(m_source.nvrColumn + QStringLiteral(" = ?"), {nvrId});
    }
    addKeywords(queryValue(query, QStringLiteral("keywords")));
    return true;
}

bool ListFilter::parseChoice(const QUrlQuery &query, const QString &key, const QStringList &allowed, QString *value,
                             QString *error) const
{
    *value = queryValue(query, key);
    // An absent key and an empty value both mean no filter. The value is written even when
    // refused, so the error text can quote it.
    if (value->isEmpty() || allowed.contains(*value))
        return true;
    *error = QStringLiteral("参数 %1 的值无效: \"%2\"，应为空或 %3 之一").arg(key, *value, allowed.join(QStringLiteral("、")));
    return false;
}

void ListFilter::addOrganization(const QString &orgId)
{
    // The whole subtree: an unknown id matches nothing rather than everything.
    require(QStringLiteral("o.path LIKE (SELECT path FROM organize WHERE orgId = ?) || '%'"), {orgId});
}

void ListFilter::addOnline(bool online)
{
    // Online while the last heartbeat is no older than three heartbeat periods
    // (300 s when the device has none), the same rule the program applies.
    const QString fresh = QStringLiteral("(%1 IS NOT NULL AND ? - %1 <= 3 * (CASE WHEN %2 > 0 THEN %2 ELSE 300 END))")
                              .arg(m_source.heartColumn, m_source.heartTimeColumn);
    require(online ? fresh : QStringLiteral("NOT ") + fresh, {m_now.toSecsSinceEpoch()});
}

void ListFilter::addKeywords(const QString &keywords)
{
    if (keywords.isEmpty() || m_source.keywordColumns.isEmpty())
        return;
    QStringList alternatives;
    QVariantList values;
    for (const QString &column : m_source.keywordColumns) {
        alternatives.append(column + QStringLiteral(" LIKE ? ESCAPE '\\'"));
        // Each column's LIKE has its own placeholder, so the same pattern is bound once per
        // column: three columns give three values.
        values.append(likePattern(keywords));
    }
    require('(' + alternatives.join(QStringLiteral(" OR ")) + ')', values);
}
