// The size of the server's password pool: a configured number as it stands, else the machine's
// cores within the memory the hashes may hold at once, and never under two threads; and the
// budget as the configuration file gives it. A pool whose threads are all at work holds only as
// many jobs as may wait and refuses the next at once.

#include "tarvo-system/password_work.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/temp_folder.h"
#include "tarvo-system/service_configuration_file.h"

namespace tarvo::system {
namespace {

TEST(PasswordPoolTest, ThreadsFollowTheConfigurationAndTheMemoryBudget) {
    const int cores = int(std::thread::hardware_concurrency());
    struct Case {
        int configured;
        int hashMiB;
        int budgetMiB;
        int threads;
    };
    const Case cases[] = {
        {6, 64, 64, 6},                         // the operator's number, whatever the budget
        {1, 64, 256, 2},                        // never under two
        {0, 64, 256, std::clamp(cores, 2, 4)},  // four 64 MiB hashes in 256 MiB
        {0, 64, 100'000, std::max(cores, 2)},   // a large budget: the cores
        {0, 200, 256, 2},                       // a hash above half the budget: still two
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PasswordPool::threadsFor(c.configured, c.hashMiB, c.budgetMiB), c.threads)
            << c.configured << " threads configured, " << c.hashMiB << " MiB a hash, "
            << c.budgetMiB << " MiB budget";
    }
}

TEST(PasswordPoolTest, TheBudgetIsReadFromTheConfigurationFile) {
    test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("tarvo-system.conf"));
    EXPECT_EQ(readServiceSettings(path).passwordMemoryBudgetMiB, 256);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write("passwordMemoryBudgetMiB = 512\n");
    file.close();
    EXPECT_EQ(readServiceSettings(path).passwordMemoryBudgetMiB, 512);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("passwordMemoryBudgetMiB = none\n");
    file.close();
    EXPECT_EQ(readServiceSettings(path).passwordMemoryBudgetMiB, 256);
}

TEST(PasswordPoolTest, AFullPoolRefusesTheNextJobAndServesTheOnesItTook) {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    int finished = 0;
    bool release = false;
    // Each job holds its thread until released.
    const auto holding = [&](PasswordWork) {
        std::unique_lock lock(mutex);
        ++running;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
        ++finished;
        changed.notify_all();
    };
    const auto until = [&](const int& count, int value) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return count == value; });
    };
    const auto releaseAll = [&] {
        const std::lock_guard lock(mutex);
        release = true;
        changed.notify_all();
    };
    {
        PasswordPool pool(2, 1);
        // Each job is on its thread before the next comes, so none of them waits.
        bool taken = pool.submit({}, holding);
        if (taken) {
            until(running, 1);
            taken = pool.submit({}, holding);
        }
        if (taken) {
            until(running, 2);
            taken = pool.submit({}, holding);
        }
        EXPECT_TRUE(taken);
        EXPECT_FALSE(taken && pool.submit({}, holding));
        releaseAll();
        if (taken) {
            until(finished, 3);
            // Once it is free again it takes work.
            EXPECT_TRUE(pool.submit({}, [](PasswordWork) {}));
        }
    }
    EXPECT_EQ(finished, 3);
}

}  // namespace
}  // namespace tarvo::system
