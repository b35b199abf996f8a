#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How FluRouter.navigate treats a route whose window is already open.
namespace FluWindowType {
Q_NAMESPACE
QML_ELEMENT

enum LaunchMode {
    Standard = 0,      // a new window every time
    SingleTask = 1,    // the open window comes forward and receives the argument again
    SingleInstance = 2 // the open window is destroyed and a new one created
};
Q_ENUM_NS(LaunchMode)
} // namespace FluWindowType
