#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Stored as numbers in the settings file; a fresh profile holds 2 and follows the system.
namespace FluThemeType {
Q_NAMESPACE
QML_ELEMENT

enum DarkMode { Light = 0, Dark = 1, System = 2 };
Q_ENUM_NS(DarkMode)
} // namespace FluThemeType
