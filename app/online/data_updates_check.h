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
// batches, and not at all when no answer came, it failed or it could not be read.
void checkForWaitingBatches(ServiceTransport& transport, const kestrin::Production& production,
                            const QString& tarvoSystemUserUUID, QObject* context,
                            std::function<void(qint64 batches)> waiting);

}  // namespace tarvo
