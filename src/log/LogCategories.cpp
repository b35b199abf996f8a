/*
 * Defines the eight logging categories declared in the header, each named under "norvale." so that
 * QT_LOGGING_RULES can filter one subsystem.
 */
#include "log/LogCategories.h"

Q_LOGGING_CATEGORY(lcShell, "norvale.shell")
Q_LOGGING_CATEGORY(lcComponent, "norvale.component")
Q_LOGGING_CATEGORY(lcSdk, "norvale.sdk")
Q_LOGGING_CATEGORY(lcDevice, "norvale.device")
Q_LOGGING_CATEGORY(lcAudio, "norvale.audio")
Q_LOGGING_CATEGORY(lcPlayer, "norvale.player")
Q_LOGGING_CATEGORY(lcNetwork, "norvale.network")
Q_LOGGING_CATEGORY(lcRecord, "norvale.record")
