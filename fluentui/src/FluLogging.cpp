/*
 * Defines lcFluent, filtered by the rule name "fluentui".
 */
#include "FluLogging.h"

Q_LOGGING_CATEGORY(lcFluent, "fluentui")
