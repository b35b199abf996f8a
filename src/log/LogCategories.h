#pragma once

#include <QLoggingCategory>

// One category per subsystem, so a field log can be narrowed with QT_LOGGING_RULES
// (e.g. "norvale.device.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcShell)
Q_DECLARE_LOGGING_CATEGORY(lcComponent)
Q_DECLARE_LOGGING_CATEGORY(lcSdk)
Q_DECLARE_LOGGING_CATEGORY(lcDevice)
Q_DECLARE_LOGGING_CATEGORY(lcAudio)
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcRecord)
