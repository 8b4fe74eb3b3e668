// Waiting for a widget test's condition while events run.

#pragma once

#include <functional>

namespace tarvo::test {

// Runs events until `condition` holds or `timeoutMs` passed; answers whether it held.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

}  // namespace tarvo::test
