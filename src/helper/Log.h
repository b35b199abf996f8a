#pragma once

#include <QString>

// One process-wide message handler: every qDebug/qInfo/qWarning/... and QML console
// call becomes one line on the console and in the daily log file.
namespace Log {

// The first call with a non-empty name installs the handler and writes the header
// block; later calls only change the level (0 fatal ... 4 debug).
void setup(char *argv[], const QString &app, int level = 4);

// The operating system's name as the log header shows it.
QString productText();

} // namespace Log
