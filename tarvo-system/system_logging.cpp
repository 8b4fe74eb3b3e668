// Definition of the Tarvo System stand-in's logging category.

#include "tarvo-system/system_logging.h"

Q_LOGGING_CATEGORY(lcTarvoSystem, "tarvo.system")
