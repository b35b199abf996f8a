// The vendors' time records (six 32-bit fields, year first, the recorder's local clock)
// and naive seconds, both ways.
#pragma once

#include "Wire.h"

namespace NorvaleSdk {

template <class Time>
long long secondsOf(const Time &time)
{
    return NorvaleWire::secondsFromCivil(static_cast<int>(time.dwYear), static_cast<int>(time.dwMonth),
                                         static_cast<int>(time.dwDay), static_cast<int>(time.dwHour),
                                         static_cast<int>(time.dwMinute), static_cast<int>(time.dwSecond));
}

// A calendar time a recorder could have: no month 13, no minute 61. The day is checked
// against 31 only; the calendar carries the 30th of February over to March.
template <class Time>
bool isValidTime(const Time &time)
{
    return time.dwYear >= 1970 && time.dwYear <= 9999 && time.dwMonth >= 1 && time.dwMonth <= 12 && time.dwDay >= 1
        && time.dwDay <= 31 && time.dwHour <= 23 && time.dwMinute <= 59 && time.dwSecond <= 59;
}

template <class Time>
Time timeOf(long long seconds)
{
    int year, month, day, hour, minute, second;
    NorvaleWire::civilFromSeconds(seconds, year, month, day, hour, minute, second);
    Time time {};
    time.dwYear = static_cast<decltype(time.dwYear)>(year);
    time.dwMonth = static_cast<decltype(time.dwMonth)>(month);
    time.dwDay = static_cast<decltype(time.dwDay)>(day);
    time.dwHour = static_cast<decltype(time.dwHour)>(hour);
    time.dwMinute = static_cast<decltype(time.dwMinute)>(minute);
    time.dwSecond = static_cast<decltype(time.dwSecond)>(second);
    return time;
}

} // namespace NorvaleSdk
