/*
 * Keeps named rows of measured waits and prints them as a fixed-width text table. For each row it
 * prints the number of tries, the p50, p95 and worst of the tries and of the floor, the ratio of
 * the two p95s, and the failures. row() finds a row by name or appends one, and percentile() picks
 * a nearest-rank value from a sorted copy.
 */
#include "LatencyTable.h"

#include <algorithm>

namespace {

QString ms(double value)
{
    // Negative values, the -1 that marks a missing result, print as a dash; the rest are rounded
    // to whole milliseconds.
    return value < 0 ? QStringLiteral("-") : QString::number(value, 'f', 0);
}

QString figures(const std::vector<double> &values)
{
    // Three dashes in 7-wide fields keep an empty row's columns aligned.
    if (values.empty())
        return QStringLiteral("%1 %2 %3").arg(QStringLiteral("-"), 7).arg(QStringLiteral("-"), 7).arg(QStringLiteral("-"), 7);
    return QStringLiteral("%1 %2 %3")
        .arg(ms(LatencyTable::percentile(values, 0.5)), 7)
        .arg(ms(LatencyTable::percentile(values, 0.95)), 7)
        .arg(ms(*std::max_element(values.begin(), values.end())), 7);
}

} // namespace

LatencyTable::Row &LatencyTable::row(const QString &name)
{
    for (Row &row : m_rows) {
        if (row.name == name)
            return row;
    }
    // Appended to a deque, so references handed out for earlier rows stay valid.
    m_rows.push_back({name, {}, {}, 0});
    return m_rows.back();
}

double LatencyTable::percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    // The index is share times size, truncated and capped at the last element: 10 values at 0.95
    // give index 9, and 4 values at 0.5 give index 2.
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

void LatencyTable::print(QTextStream &out) const
{
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10\n")
               .arg(QStringLiteral("wait (ms)"), -58).arg("tries", 5).arg("p50", 7).arg("p95", 7).arg("worst", 7)
               .arg("fl.p50", 7).arg("fl.p95", 7).arg("fl.worst", 8).arg("p95/fl", 7).arg("failed", 6);
    for (const Row &row : m_rows) {
        const double p95 = percentile(row.tries, 0.95);
        const double floorP95 = percentile(row.floor, 0.95);
        // Needs both p95s above 0; otherwise a dash.
        const QString ratio = p95 > 0 && floorP95 > 0 ? QString::number(p95 / floorP95, 'f', 2) : QStringLiteral("-");
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(row.name, -58)
                   .arg(int(row.tries.size()), 5)
                   .arg(figures(row.tries))
                   .arg(figures(row.floor), 0)
                   .arg(ratio, 7)
                   .arg(row.failures, 6);
    }
    out.flush();
}
