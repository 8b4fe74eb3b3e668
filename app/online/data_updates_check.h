// Asking the Tarvo System how many batches of other participants' changes wait for a published
// production, for the scenes window's download indicator.

#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace kestrin {
class Production;
}

namespace tarvo {

class ServiceTransport;

// Sends the question without waiting; `waiting` runs on `context`'s thread with the number of
// batches, and not at all when no answer came, it failed or it could not be read. `refused`, when
// given, runs instead when the service answered with a failure (a participant it no longer
// counts, say).
void checkForWaitingBatches(ServiceTransport& transport, const kestrin::Production& production,
                            const QString& tarvoSystemUserUUID, QObject* context,
                            std::function<void(qint64 batches)> waiting,
                            std::function<void()> refused = {});

}  // namespace tarvo
