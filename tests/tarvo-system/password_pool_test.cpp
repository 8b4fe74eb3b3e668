// The size of the server's password pool: a configured number as it stands, else the machine's
// cores within the memory the hashes may hold at once, and never under two threads; and the
// budget as the configuration file gives it.

#include "tarvo-system/password_work.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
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

}  // namespace
}  // namespace tarvo::system
