/*
 * Reads the paging keys of a query into a row count, a page number and ORDER BY text for one
 * ListSource. parse checks rows, then page, then sort, and stops at the first malformed key with
 * its error text.
 */
#include "PageRequest.h"

#include <limits>

namespace {

QString queryValue(const QUrlQuery &query, const QString &key)
{
    return query.queryItemValue(key, QUrl::FullyDecoded).trimmed();
}

QString sqlColumn(const ListSource &source, const QString &name)
{
    // Names are matched without regard to case, so "name" and "Name" give the same column. An
    // unknown name returns empty, which parseSort refuses.
    for (const auto &column : source.sortColumns) {
        if (column.first.compare(name, Qt::CaseInsensitive) == 0)
            return column.second;
    }
    return {};
}

} // namespace

bool PageRequest::parse(const QUrlQuery &query, const ListSource &source, QString *error)
{
    return parseNumber(query, QStringLiteral("page.rows"), kDefaultRows, kMaxRows, &m_rows, error)
           && parseNumber(query, QStringLiteral("page.page"), 1, std::numeric_limits<int>::max(), &m_page, error)
           && parseSort(query, source, error);
}

bool PageRequest::parseNumber(const QUrlQuery &query, const QString &key, int fallback, int max, int *value,
                              QString *error) const
{
    const QString text = queryValue(query, key);
    if (text.isEmpty()) {
        *value = fallback;
        return true;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    // A value that is not an integer, or lies outside 1..max, is refused: "0" or "1001" for
    // page.rows both fail.
    if (ok && number >= 1 && number <= max) {
        *value = number;
        return true;
    }
    *error = QStringLiteral("参数 %1 的值无效: \"%2\"，应为 1 到 %3 之间的整数").arg(key, text).arg(max);
    return false;
}

bool PageRequest::parseSort(const QUrlQuery &query, const ListSource &source, QString *error)
{
    const QString order = queryValue(query, QStringLiteral("page.sord")).toLower();
    if (!order.isEmpty() && order != QLatin1String("asc") && order != QLatin1String("desc")) {
        *error = QStringLiteral("参数 page.sord 的值无效: \"%1\"，应为 asc、desc 或空").arg(order);
        return false;
    }
    const QString sidx = queryValue(query, QStringLiteral("page.sidx"));
    // A random order gets no key column after it, since there is no stable order for it to settle.
    if (sidx.compare(QLatin1String("rand()"), Qt::CaseInsensitive) == 0) {
        m_orderBy = QStringLiteral("random()");
        return true;
    }
    QStringList terms;
    for (const QString &name : sidx.split(',', Qt::SkipEmptyParts)) {
        const QString column = sqlColumn(source, name.trimmed());
        if (column.isEmpty()) {
            *error = QStringLiteral("参数 page.sidx 含有不支持的排序字段: \"%1\"").arg(name.trimmed());
            return false;
        }
        // One direction applies to every named column. On devices, sidx "Name,Ip" with sord "desc"
        // gives "n.name DESC, n.ip DESC, n.nvrId".
        terms.append(order.isEmpty() ? column : column + ' ' + order.toUpper());
    }
    // With no sidx the default order is used, and sord has no effect on it.
    if (terms.isEmpty())
        terms.append(source.defaultSort);
    // Putting the key column last makes the order total, so rows with equal sort values keep their
    // place from one page to the next.
    terms.append(source.keyColumn);
    m_orderBy = terms.join(QStringLiteral(", "));
    return true;
}
