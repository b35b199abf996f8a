/*
 * Defines the two logging categories the header declares, with their names.
 */
#include "LogCategories.h"

Q_LOGGING_CATEGORY(lcShell, "norvale.shell")
Q_LOGGING_CATEGORY(lcReveal, "norvale.reveal")
