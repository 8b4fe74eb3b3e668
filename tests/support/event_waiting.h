// Waiting for a test's condition while the thread's events run.

#pragma once

#include <functional>

namespace tarvo::test {

// Runs events until `condition` holds or `timeoutMs` passed; answers whether it held. Each turn
// runs every event that is ready, those the turn itself posted included; between turns the thread
// sleeps until an event comes or a millisecond passes (for what another thread changes without
// posting one): a wait takes no processor from the work it waits for.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
// Runs events for `milliseconds`, as the application's own loop would.
void runEventsFor(int milliseconds);

}  // namespace tarvo::test
