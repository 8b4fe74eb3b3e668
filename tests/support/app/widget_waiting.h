// Waiting for a widget test's condition while events run, and keeping a window's picture.

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tarvo::test {

// Runs events until `condition` holds or `timeoutMs` passed; answers whether it held.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Saves a window's picture as `name` in the build folder; answers the file's path.
QString saveScreenshot(QWidget* window, const QString& name);

}  // namespace tarvo::test
