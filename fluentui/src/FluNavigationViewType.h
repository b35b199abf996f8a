/*
 * Exposes DisplayMode and PageMode to QML, for example FluNavigationViewType.Open, with explicit
 * values.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace FluNavigationViewType {
Q_NAMESPACE
QML_ELEMENT

enum DisplayMode { Open = 0, Compact = 1, Minimal = 2, Auto = 3 };
Q_ENUM_NS(DisplayMode)

enum PageMode { Stack = 0, NoStack = 1 };
Q_ENUM_NS(PageMode)
} // namespace FluNavigationViewType
