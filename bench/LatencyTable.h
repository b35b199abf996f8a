#pragma once

#include <QString>
#include <QTextStream>

#include <deque>
#include <vector>

// Rows of waits: each wait's tries against the floor measured beside them in the same run,
// printed as p50 / p95 / worst and the ratio of the p95s.
class LatencyTable
{
public:
    struct Row
    {
        QString name;
        std::vector<double> tries; // ms; a try that never finished counts as its time-out
        std::vector<double> floor; // ms
        int failures = 0;
    };

    Row &row(const QString &name);
    void print(QTextStream &out) const;

    static double percentile(std::vector<double> values, double share);

private:
    std::deque<Row> m_rows; // rows handed out stay where they are
};
