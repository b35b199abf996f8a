/*
 * Defines the logging category under which the voice service logs.
 */
#include "VoiceLog.h"

Q_LOGGING_CATEGORY(lcVoiceService, "norvale.sim.voice")
