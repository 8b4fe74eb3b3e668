// A serial queue of named operations run one at a time on a worker thread of the queue's own,
// with cancellation, and an owner-thread report when each operation has ended. Background jobs
// (script parsing and import, stripboard copy and delete) run on it; their owners keep one queue
// each.

#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace kestrin {

// One job. `main` runs once on the queue's worker thread unless the operation is cancelled before
// it starts; once started it decides for itself whether to look at `isCancelled`.
class Operation {
public:
    explicit Operation(QString name = QString());
    virtual ~Operation();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // Thread-safe.
    void cancel() { m_cancelled.store(true); }
    bool isCancelled() const { return m_cancelled.load(); }

    virtual void main() = 0;

private:
    QString m_name;  // set before the operation is queued; read-only afterwards
    std::atomic<bool> m_cancelled{false};
};

// Lives on the thread that makes it (the owner thread); every member but the worker's own loop is
// called there. Destroying the queue cancels every operation and waits for the running one to
// return, so nothing of the queue outlives it.
class OperationQueue : public QObject {
    Q_OBJECT

public:
    // Called on the owner thread once the operation has ended; `ran` is false when it was
    // cancelled before it started. Not called when the queue is destroyed first.
    using FinishedCallback = std::function<void(bool ran)>;

    explicit OperationQueue(QString name = QStringLiteral("Operation Queue"),
                            QObject* parent = nullptr);
    ~OperationQueue() override;

    QString name() const { return m_name; }
    // Serial by design: one operation at a time.
    int maxConcurrentOperationCount() const { return 1; }

    // What the queue does with the operations still waiting once this one has run to its end.
    enum class WhenEnded { LetTheRestRun, CancelTheRest };

    // With CancelTheRest, the worker cancels what waits as soon as `main` returns, before it takes
    // the next operation; one cancelled before it started cancels nothing.
    void addOperation(std::shared_ptr<Operation> operation, FinishedCallback finished = {},
                      WhenEnded whenEnded = WhenEnded::LetTheRestRun);
    // Cancels the waiting operations and the running one (which sees it through isCancelled).
    void cancelAllOperations();
    // Operations waiting or running.
    int operationCount() const;
    // Blocks the calling thread until nothing waits or runs; reports still arrive later, through
    // the owner thread's event loop.
    void waitUntilAllOperationsAreFinished();

Q_SIGNALS:
    // On the owner thread, after the operation's callback.
    void operationFinished(const QString& name, bool ran);

private:
    struct Entry {
        std::shared_ptr<Operation> operation;
        FinishedCallback finished;
        WhenEnded whenEnded = WhenEnded::LetTheRestRun;
    };

    void workerLoop();
    void report(Entry entry, bool ran);
    void cancelWaitingLocked();

    const QString m_name;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // work arrived, or the queue is closing
    std::condition_variable m_idle;  // nothing waits or runs
    std::deque<Entry> m_waiting;
    std::shared_ptr<Operation> m_running;
    bool m_closing = false;
    std::thread m_worker;  // started with the first operation
};

}  // namespace kestrin
