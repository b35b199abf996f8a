#pragma once

#include <QLoggingCategory>

// The module's own category, so it stays self-contained when a generated project copies it.
Q_DECLARE_LOGGING_CATEGORY(lcFluent)
