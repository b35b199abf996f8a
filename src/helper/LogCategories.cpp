#include "LogCategories.h"

Q_LOGGING_CATEGORY(lcShell, "norvale.shell")
