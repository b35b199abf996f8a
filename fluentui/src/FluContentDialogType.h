#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Flags: a dialog shows the buttons whose bits are set, left to right neutral, negative, positive.
namespace FluContentDialogType {
Q_NAMESPACE
QML_ELEMENT

enum ButtonFlag { NeutralButton = 0x1, NegativeButton = 0x2, PositiveButton = 0x4 };
Q_ENUM_NS(ButtonFlag)
} // namespace FluContentDialogType
