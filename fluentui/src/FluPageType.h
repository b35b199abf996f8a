/*
 * Exposes LaunchMode to QML as FluPageType.Standard, SingleTask or SingleInstance.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace FluPageType {
Q_NAMESPACE
QML_ELEMENT

enum LaunchMode { Standard = 0, SingleTask = 1, SingleInstance = 2 };
Q_ENUM_NS(LaunchMode)
} // namespace FluPageType
