/*
 * Turns a day and hour span into a Recording in calendar seconds; a day that does not parse as
 * three numbers, or hours that do not increase, adds nothing.
 */
#include "RecorderConfig.h"

#include "Wire.h"

#include <cstdio>

namespace NorvaleSim {

void RecorderConfig::addRecording(int channel, const std::string &day, int fromHour, int toHour)
{
    int year = 0, month = 0, date = 0;
    if (std::sscanf(day.c_str(), "%d-%d-%d", &year, &month, &date) != 3 || fromHour >= toHour)
        return;
    recordings.push_back(Recording { channel, NorvaleWire::secondsFromCivil(year, month, date, fromHour, 0, 0),
                                     NorvaleWire::secondsFromCivil(year, month, date, toHour, 0, 0) });
}

} // namespace NorvaleSim
