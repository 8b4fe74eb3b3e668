// The holder through which a window controller runs its long jobs (script parsing and import,
// stripboard copy and delete): one serial queue and the names of the jobs in progress, so the
// same job is never started twice. Each owning controller makes its own.
//
// Owner thread only: names are registered and removed on the thread that owns the holder; a
// job's end reaches it through the queue's report on that thread, never from the worker.

#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

#include "kestrin/platform/operation_queue.h"

namespace brannock {

class PendingOperations {
public:
    PendingOperations() = default;
    PendingOperations(const PendingOperations&) = delete;
    PendingOperations& operator=(const PendingOperations&) = delete;

    // The serial queue, "Operation Queue", made on first use.
    kestrin::OperationQueue& operationQueue();
    // The jobs started and not yet ended, by name.
    const QHash<QString, std::shared_ptr<kestrin::Operation>>& operationsInProgress() const {
        return m_operationsInProgress;
    }
    bool isInProgress(const QString& name) const { return m_operationsInProgress.contains(name); }
    // Replace what the holder keeps (no owner does): the old queue goes as a queue goes, its
    // waiting jobs cancelled and its running one waited for.
    void setOperationsInProgress(QHash<QString, std::shared_ptr<kestrin::Operation>> operations) {
        m_operationsInProgress = std::move(operations);
    }
    void setOperationQueue(std::unique_ptr<kestrin::OperationQueue> queue) {
        m_queue = std::move(queue);
    }

    // Registers the operation under its name and queues it; false (nothing queued) when a job of
    // that name is in progress. Once it has run, every job still waiting is cancelled before the
    // next can start. The name goes when the operation has ended, whether it ran or was cancelled
    // before it started (so a job cancelled while it waited can be started again).
    bool startOperation(std::shared_ptr<kestrin::Operation> operation,
                        kestrin::OperationQueue::FinishedCallback finished = {});
    // Finishes a job before its report: cancels everything on the queue and forgets the name.
    void finishOperation(const QString& name);

private:
    QHash<QString, std::shared_ptr<kestrin::Operation>> m_operationsInProgress;
    // Declared last so it goes first: its worker has stopped before the names go.
    std::unique_ptr<kestrin::OperationQueue> m_queue;
};

}  // namespace brannock
