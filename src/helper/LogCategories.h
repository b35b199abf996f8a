#pragma once

#include <QLoggingCategory>

// One category per subsystem, so a field log can be narrowed with QT_LOGGING_RULES
// (e.g. "norvale.device.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcShell)
Q_DECLARE_LOGGING_CATEGORY(lcReveal)
