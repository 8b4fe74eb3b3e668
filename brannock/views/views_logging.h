// Logging category of Brannock's shared views and the mail hand-off, so a test or the application
// can filter their messages.

#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBrannockViews)
