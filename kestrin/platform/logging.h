// Logging categories of the data framework: database errors and the rest of Kestrin's messages go
// through these, so a test or the application can filter them.

#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcKestrin)
Q_DECLARE_LOGGING_CATEGORY(lcKestrinDatabase)
