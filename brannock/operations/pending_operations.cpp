// A job that has run to its end cancels whatever waits behind it on the queue: the worker does it
// before it takes the next job, so a parse started while another ran never starts, and its window
// shows one result. The queue's report runs on the owner thread afterwards; it removes the name
// only when it still belongs to that operation, since the job may have been finished and started
// anew meanwhile.

#include "brannock/operations/pending_operations.h"

namespace brannock {

kestrin::OperationQueue& PendingOperations::operationQueue() {
    if (!m_queue) {
        m_queue = std::make_unique<kestrin::OperationQueue>(QStringLiteral("Operation Queue"));
    }
    return *m_queue;
}

bool PendingOperations::startOperation(std::shared_ptr<kestrin::Operation> operation,
                                       kestrin::OperationQueue::FinishedCallback finished) {
    if (!operation || m_operationsInProgress.contains(operation->name())) {
        return false;
    }
    const QString name = operation->name();
    m_operationsInProgress.insert(name, operation);
    const std::weak_ptr<kestrin::Operation> started = operation;
    operationQueue().addOperation(
        std::move(operation),
        [this, name, started, finished = std::move(finished)](bool ran) {
            const auto it = m_operationsInProgress.constFind(name);
            if (it != m_operationsInProgress.constEnd() && it.value() == started.lock()) {
                m_operationsInProgress.erase(it);
            }
            if (finished) {
                finished(ran);
            }
        },
        kestrin::OperationQueue::WhenEnded::CancelTheRest);
    return true;
}

void PendingOperations::finishOperation(const QString& name) {
    if (m_operationsInProgress.remove(name) > 0 && m_queue) {
        m_queue->cancelAllOperations();
    }
}

}  // namespace brannock
