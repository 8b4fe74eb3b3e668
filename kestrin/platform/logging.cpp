/*
 * Defines the two logging categories under the names filter rules match.
 */
#include "kestrin/platform/logging.h"

Q_LOGGING_CATEGORY(lcKestrin, "tarvo.kestrin")
Q_LOGGING_CATEGORY(lcKestrinDatabase, "tarvo.kestrin.database")
