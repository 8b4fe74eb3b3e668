// Tests of the serial operation queue: order and one-at-a-time running, cancellation before and
// during a run, reports on the owner thread, and a destruction that waits for the running job.

#include "kestrin/platform/operation_queue.h"
#include "support/event_waiting.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

using namespace kestrin;

namespace {

// Runs small jobs through an OperationQueue and judges the queue by the traces they leave. One
// kind of job writes its name and the overlap it sees into variables owned by the test, while the
// others hold the queue at a known point until the test cancels or opens them. Each test starts
// its jobs, steers them, waits until the queue is finished and then waits separately for the
// reports. The two waits differ because a job can have ended before its report reaches the owner
// thread.
class RecordingOperation : public Operation {
public:
    RecordingOperation(QString name, std::vector<QString>& log, std::mutex& mutex,
                       std::atomic<int>& running, std::atomic<int>& maxRunning)
        : Operation(std::move(name)),
          m_log(log),
          m_mutex(mutex),
          m_running(running),
          m_maxRunning(maxRunning) {}

    void main() override {
        // The atomic increment returns a count that includes this job, so if two jobs overlap, the
        // later one sees 2.
        const int now = ++m_running;
        int seen = m_maxRunning.load();
        // A failed exchange loads the current maximum into seen, so the loop either retries or
        // stops because another job stored a value at least as large. With now = 2 and seen = 1 it
        // stores 2; if a 3 arrived meanwhile, seen becomes 3 and the loop ends.
        while (now > seen && !m_maxRunning.compare_exchange_weak(seen, now)) {
        }
        // Stretches the job so that a second one started too early would overlap it and show in
        // the maximum.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        {
            std::lock_guard lock(m_mutex);
            m_log.push_back(name());
        }
        --m_running;
    }

private:
    // These refer to the test's own variables, which must outlive the queue; the test therefore
    // declares them before it.
    std::vector<QString>& m_log;
    std::mutex& m_mutex;
    std::atomic<int>& m_running;
    std::atomic<int>& m_maxRunning;
};

// Runs until it is cancelled; tells when it has started.
class BlockingOperation : public Operation {
public:
    explicit BlockingOperation(QString name) : Operation(std::move(name)) {}
    void main() override {
        started = true;
        // Cancelling is the sole way out, so waiting for this job without cancelling it would
        // hang.
        while (!isCancelled()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        finished = true;
    }
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
};

}  // namespace

TEST(OperationQueue, RunsOperationsOneAtATimeInOrder) {
    std::vector<QString> log;
    std::mutex mutex;
    std::atomic<int> running{0};
    std::atomic<int> maxRunning{0};
    OperationQueue queue;
    EXPECT_EQ(queue.name(), "Operation Queue");
    EXPECT_EQ(queue.maxConcurrentOperationCount(), 1);

    std::vector<QString> reported;
    // Connected without a context object, the lambda runs in whichever thread emits the signal, so
    // the thread check shows where the queue emits.
    QObject::connect(
        &queue, &OperationQueue::operationFinished, [&](const QString& name, bool ran) {
            EXPECT_TRUE(ran);
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            reported.push_back(name);
        });
    for (const char* name : {"one", "two", "three", "four"}) {
        queue.addOperation(
            std::make_shared<RecordingOperation>(name, log, mutex, running, maxRunning));
    }
    queue.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(queue.operationCount(), 0);
    // Reading the log without the mutex is fine here because the wait above has seen the last job
    // end.
    EXPECT_EQ(log, (std::vector<QString>{"one", "two", "three", "four"}));
    EXPECT_EQ(maxRunning.load(), 1);
    ASSERT_TRUE(tarvo::test::waitFor([&] { return reported.size() == 4; }));
    EXPECT_EQ(reported, log);
}

TEST(OperationQueue, CancelledWaitingOperationNeverRunsButIsReported) {
    OperationQueue queue;
    auto blocker = std::make_shared<BlockingOperation>("blocker");
    auto waiting = std::make_shared<BlockingOperation>("waiting");
    std::vector<std::pair<QString, bool>> reports;
    queue.addOperation(blocker, [&](bool ran) { reports.emplace_back("blocker", ran); });
    queue.addOperation(waiting, [&](bool ran) { reports.emplace_back("waiting", ran); });
    // Without this wait the cancel could reach the blocker before it started, and it would be
    // reported as not run.
    ASSERT_TRUE(tarvo::test::waitFor([&] { return blocker->started.load(); }));
    EXPECT_EQ(queue.operationCount(), 2);

    queue.cancelAllOperations();
    queue.waitUntilAllOperationsAreFinished();
    EXPECT_TRUE(blocker->finished.load());
    EXPECT_FALSE(waiting->started.load());
    ASSERT_TRUE(tarvo::test::waitFor([&] { return reports.size() == 2; }));
    // The flag tells whether main() was entered: the blocker counts as run although it was
    // cancelled.
    EXPECT_EQ(reports[0], std::make_pair(QString("blocker"), true));
    EXPECT_EQ(reports[1], std::make_pair(QString("waiting"), false));
}

TEST(OperationQueue, DestructionCancelsAndWaitsForTheRunningOperation) {
    // The test keeps its own shared pointers so that it can inspect the jobs after the queue is
    // gone.
    auto blocker = std::make_shared<BlockingOperation>("blocker");
    auto waiting = std::make_shared<BlockingOperation>("waiting");
    bool called = false;
    {
        OperationQueue queue;
        queue.addOperation(blocker, [&](bool) { called = true; });
        queue.addOperation(waiting, [&](bool) { called = true; });
        // The running operation ends only when cancelled: the destructor must cancel it too.
        ASSERT_TRUE(tarvo::test::waitFor([&] { return blocker->started.load(); }));
    }
    EXPECT_TRUE(blocker->finished.load());
    EXPECT_FALSE(waiting->started.load());
    EXPECT_TRUE(waiting->isCancelled());
    // Gives a report still pending for the destroyed queue its chance to arrive and set the flag.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

TEST(OperationQueue, AnOperationThatRanCancelsTheRestOnlyWhenAskedTo) {
    // Waits until it is let go; tells whether it ran.
    class GateOperation : public Operation {
    public:
        explicit GateOperation(QString name) : Operation(std::move(name)) {}
        void main() override {
            while (!open && !isCancelled()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Set after a cancel as well as after opening, so it means that main() was entered.
            ran = true;
        }
        std::atomic<bool> open{false};
        std::atomic<bool> ran{false};
    };
    // In the last case the rest runs despite CancelTheRest, because a job cancelled before it ran
    // takes nothing else with it.
    const struct {
        const char* label;
        OperationQueue::WhenEnded whenEnded;
        bool cancelledBeforeItRan;
        bool restRuns;
    } cases[] = {
        {"cancels the rest", OperationQueue::WhenEnded::CancelTheRest, false, false},
        {"lets the rest run", OperationQueue::WhenEnded::LetTheRestRun, false, true},
        {"cancelled before it ran", OperationQueue::WhenEnded::CancelTheRest, true, true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label);
        OperationQueue queue;
        auto ahead = std::make_shared<GateOperation>("ahead");
        auto job = std::make_shared<GateOperation>("job");
        auto rest = std::make_shared<GateOperation>("rest");
        // With these two open from the start, "ahead" alone holds the queue, and "job" is surely
        // still waiting when it is cancelled.
        job->open = true;
        rest->open = true;
        std::vector<std::pair<QString, bool>> reports;
        queue.addOperation(ahead);
        queue.addOperation(
            job, [&](bool ran) { reports.emplace_back("job", ran); }, entry.whenEnded);
        queue.addOperation(rest, [&](bool ran) { reports.emplace_back("rest", ran); });
        if (entry.cancelledBeforeItRan) {
            job->cancel();
        }
        // Must come after the cancel above, or "job" could run first.
        ahead->open = true;
        queue.waitUntilAllOperationsAreFinished();
        ASSERT_TRUE(tarvo::test::waitFor([&] { return reports.size() == 2; }));
        EXPECT_EQ(reports[0], std::make_pair(QString("job"), !entry.cancelledBeforeItRan));
        EXPECT_EQ(reports[1], std::make_pair(QString("rest"), entry.restRuns));
        EXPECT_EQ(rest->ran.load(), entry.restRuns);
    }
}
