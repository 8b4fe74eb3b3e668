// The worker thread takes operations in the order they were added; a cancelled one is skipped
// without running. Each ending is posted to the queue object, so the callback and the signal run
// on the owner thread, and Qt drops posts that arrive after the queue is gone.

#include "kestrin/platform/operation_queue.h"

#include <QMetaObject>
#include <QThread>
#include <exception>

#include "kestrin/platform/logging.h"

namespace kestrin {

Operation::Operation(QString name) : m_name(std::move(name)) {}

Operation::~Operation() = default;

OperationQueue::OperationQueue(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)) {}

OperationQueue::~OperationQueue() {
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
        cancelWaitingLocked();
        m_waiting.clear();
        if (m_running) {
            m_running->cancel();
        }
    }
    m_wake.notify_all();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void OperationQueue::addOperation(std::shared_ptr<Operation> operation, FinishedCallback finished,
                                  WhenEnded whenEnded) {
    // The report of an operation's end is queued to this thread, where its callback runs.
    Q_ASSERT_X(QThread::currentThread() == thread(), "OperationQueue::addOperation",
               "operations are added on the queue's owner thread");
    if (!operation) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_waiting.push_back(Entry{std::move(operation), std::move(finished), whenEnded});
        if (!m_worker.joinable()) {
            m_worker = std::thread([this] { workerLoop(); });
        }
    }
    m_wake.notify_one();
}

void OperationQueue::cancelAllOperations() {
    std::lock_guard lock(m_mutex);
    cancelWaitingLocked();
    if (m_running) {
        m_running->cancel();
    }
}

void OperationQueue::cancelWaitingLocked() {
    for (Entry& entry : m_waiting) {
        entry.operation->cancel();
    }
}

int OperationQueue::operationCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_waiting.size()) + (m_running ? 1 : 0);
}

void OperationQueue::waitUntilAllOperationsAreFinished() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_waiting.empty() && !m_running; });
}

void OperationQueue::workerLoop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_closing || !m_waiting.empty(); });
        if (m_waiting.empty()) {
            break;  // closing with nothing left
        }
        Entry entry = std::move(m_waiting.front());
        m_waiting.pop_front();
        const bool run = !entry.operation->isCancelled();
        if (run) {
            m_running = entry.operation;
            lock.unlock();
            try {
                entry.operation->main();
            } catch (const std::exception& error) {
                // Operations report their own failures; one that throws must not end the worker.
                qCWarning(lcKestrin)
                    << "Operation" << entry.operation->name() << "failed:" << error.what();
            }
            lock.lock();
            m_running.reset();
            if (entry.whenEnded == WhenEnded::CancelTheRest) {
                cancelWaitingLocked();
            }
        }
        if (!m_closing) {
            report(std::move(entry), run);
        }
        if (m_waiting.empty()) {
            m_idle.notify_all();
        }
    }
    m_idle.notify_all();
}

void OperationQueue::report(Entry entry, bool ran) {
    QMetaObject::invokeMethod(
        this,
        [this, entry = std::move(entry), ran] {
            if (entry.finished) {
                entry.finished(ran);
            }
            Q_EMIT operationFinished(entry.operation->name(), ran);
        },
        Qt::QueuedConnection);
}

}  // namespace kestrin
