/*
 * Defines the lcBackend logging category for the backend's warnings and info messages.
 */
#include "BackendLog.h"

Q_LOGGING_CATEGORY(lcBackend, "norvale.sim.backend")
