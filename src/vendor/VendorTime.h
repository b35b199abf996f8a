#pragma once

#include <QDateTime>

namespace Talvenix::VendorTime {

// Both vendors write a calendar time as six 32-bit fields, year first, in the recorder's
// own local time.
template <class Record>
Record record(const QDateTime &time)
{
    using Field = decltype(Record{}.dwYear);
    const QDate date = time.date();
    const QTime clock = time.time();
    return Record{Field(date.year()),  Field(date.month()),  Field(date.day()),
                  Field(clock.hour()), Field(clock.minute()), Field(clock.second())};
}

// Invalid for fields that name no time.
template <class Record>
QDateTime dateTime(const Record &record)
{
    return QDateTime(QDate(int(record.dwYear), int(record.dwMonth), int(record.dwDay)),
                     QTime(int(record.dwHour), int(record.dwMinute), int(record.dwSecond)));
}

} // namespace Talvenix::VendorTime
