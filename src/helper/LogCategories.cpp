#include "LogCategories.h"

Q_LOGGING_CATEGORY(lcShell, "norvale.shell")
Q_LOGGING_CATEGORY(lcBackend, "norvale.sim.backend")
