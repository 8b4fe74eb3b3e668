// Tests of the pending-operations holder: one job per name, names forgotten when a job ends
// (also one cancelled before it ran), and a job that ends cancelling what waits behind it.

#include "brannock/operations/pending_operations.h"
#include "support/event_waiting.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace brannock {
namespace {

// A job whose end the test controls: a blocking one stays inside main() until release is set or it
// is cancelled. The tests use it to occupy the holder's serial queue while a second job waits
// behind it, then look at which names are still in progress and what each finish callback
// reported. A false started proves that a job never entered main(). The flags are atomic because
// the queue runs main() on another thread than the one that sets release and reads the results.
class Job : public kestrin::Operation {
public:
    explicit Job(QString name, bool block = false) : Operation(std::move(name)), m_block(block) {}
    void main() override {
        started = true;
        while (m_block && !release && !isCancelled()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Also reached when the wait ended by cancellation, so ran means only that main() got to
        // its end.
        ran = true;
    }
    std::atomic<bool> started{false};
    std::atomic<bool> ran{false};
    std::atomic<bool> release{false};

private:
    bool m_block;
};

TEST(PendingOperations, QueueIsMadeOnceAndSerialUntilReplaced) {
    PendingOperations holder;
    kestrin::OperationQueue& queue = holder.operationQueue();
    EXPECT_EQ(queue.name(), "Operation Queue");
    EXPECT_EQ(queue.maxConcurrentOperationCount(), 1);
    EXPECT_EQ(&holder.operationQueue(), &queue);

    auto replacement = std::make_unique<kestrin::OperationQueue>(QStringLiteral("Other Queue"));
    // The raw pointer is taken before the move, which leaves replacement empty; it serves only to
    // compare addresses.
    kestrin::OperationQueue* kept = replacement.get();
    holder.setOperationQueue(std::move(replacement));
    EXPECT_EQ(&holder.operationQueue(), kept);
    // This enters the name without starting a job, so the refusal below can come from the name
    // alone, as the job offered there is another object.
    holder.setOperationsInProgress(
        {{QStringLiteral("ParsePDF"), std::make_shared<Job>("ParsePDF")}});
    EXPECT_TRUE(holder.isInProgress("ParsePDF"));
    EXPECT_FALSE(holder.startOperation(std::make_shared<Job>("ParsePDF")));
}

TEST(PendingOperations, SameJobIsNotStartedTwiceAndItsNameGoesWhenItEnds) {
    PendingOperations holder;
    // Blocking keeps the first job's name in progress while the second is offered; otherwise it
    // could end first and the second would be accepted.
    auto first = std::make_shared<Job>("ParsePDF", true);
    auto second = std::make_shared<Job>("ParsePDF");
    EXPECT_TRUE(holder.startOperation(first));
    EXPECT_FALSE(holder.startOperation(second));
    EXPECT_TRUE(holder.isInProgress("ParsePDF"));
    first->release = true;
    ASSERT_TRUE(tarvo::test::waitFor([&] { return !holder.isInProgress("ParsePDF"); }));
    EXPECT_TRUE(first->ran);
    EXPECT_FALSE(second->started);
    // The very object refused above is accepted now, so a refusal leaves a job unstarted and
    // usable.
    EXPECT_TRUE(holder.startOperation(second));
    ASSERT_TRUE(tarvo::test::waitFor([&] { return !holder.isInProgress("ParsePDF"); }));
    EXPECT_TRUE(second->ran);
}

TEST(PendingOperations, FinishedJobCancelsWaitingJobWhoseNameThenGoes) {
    PendingOperations holder;
    auto parse = std::make_shared<Job>("ParseFinalDraftXML", true);
    auto import = std::make_shared<Job>("ImportParsedScript");
    // Starts as true, so the false expected below can only come from the callback.
    bool importRan = true;
    ASSERT_TRUE(holder.startOperation(parse));
    ASSERT_TRUE(holder.startOperation(import, [&](bool ran) { importRan = ran; }));
    // Once parse is inside main(), import is certain to be waiting behind a running job when the
    // finish comes.
    ASSERT_TRUE(tarvo::test::waitFor([&] { return parse->started.load(); }));

    // Release is never set here, so parse can leave its loop only through cancellation. Its name
    // must be gone as soon as this call returns, while import's name may take longer and is waited
    // for.
    holder.finishOperation("ParseFinalDraftXML");
    EXPECT_FALSE(holder.isInProgress("ParseFinalDraftXML"));
    ASSERT_TRUE(tarvo::test::waitFor([&] { return holder.operationsInProgress().isEmpty(); }));
    EXPECT_FALSE(import->started);
    EXPECT_FALSE(importRan);
    EXPECT_EQ(holder.operationQueue().operationCount(), 0);
}

// A Final Draft file chosen while a PDF parse runs waits behind it; the parse's end cancels it
// before it starts, so the window gets one script to preview, not two one after the other.
TEST(PendingOperations, AJobThatRunsToItsEndCancelsTheJobWaitingBehindIt) {
    PendingOperations holder;
    auto parse = std::make_shared<Job>("ParsePDF", true);
    auto other = std::make_shared<Job>("ParseFinalDraftXML");
    std::vector<std::pair<QString, bool>> reports;
    ASSERT_TRUE(holder.startOperation(
        parse, [&](bool ran) { reports.emplace_back(QStringLiteral("ParsePDF"), ran); }));
    ASSERT_TRUE(holder.startOperation(
        other, [&](bool ran) { reports.emplace_back(QStringLiteral("ParseFinalDraftXML"), ran); }));
    ASSERT_TRUE(tarvo::test::waitFor([&] { return parse->started.load(); }));
    parse->release = true;
    ASSERT_TRUE(tarvo::test::waitFor([&] { return reports.size() == 2; }));
    // The order counts too: the running job reports true before the one it cancelled reports
    // false.
    EXPECT_EQ(reports, (std::vector<std::pair<QString, bool>>{{"ParsePDF", true},
                                                              {"ParseFinalDraftXML", false}}));
    EXPECT_FALSE(other->started);
    EXPECT_TRUE(holder.operationsInProgress().isEmpty());

    // Its name went with it: the same kind of job starts and runs afterwards.
    auto again = std::make_shared<Job>("ParseFinalDraftXML");
    ASSERT_TRUE(holder.startOperation(again));
    ASSERT_TRUE(tarvo::test::waitFor([&] { return !holder.isInProgress("ParseFinalDraftXML"); }));
    EXPECT_TRUE(again->ran);
}

}  // namespace
}  // namespace brannock
