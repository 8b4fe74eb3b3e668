// Logging category of the Tarvo System stand-in. Messages name operations and result codes only,
// never a password, a request body or a request value.

#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTarvoSystem)
