// SIGTERM and SIGINT end the server's event loop, so that it closes its connections and its
// database before it exits.

#pragma once

class QCoreApplication;

namespace tarvo::system {

// From now on, either signal quits `application`'s event loop. Call once, from its thread.
bool quitOnStopSignals(QCoreApplication& application);

}  // namespace tarvo::system
