// A shared production's batches on both kinds of database, stored at once by two connections (two
// server processes over one database): every batch gets a number of its own, in one sequence.

#include "tarvo-system/shared_batches.h"

#include <gtest/gtest.h>

#include <QUuid>
#include <set>
#include <thread>
#include <vector>

#include "service_database_backends.h"
#include "support/temp_folder.h"
#include "tarvo-system/service_database.h"

namespace tarvo::system::shared_batches_test {
namespace {

using Kind = ServiceDatabase::Kind;

const QString kProduction = QStringLiteral("11111111-0000-0000-0000-000000000001");

QString newUUID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

class SharedBatchesTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        m_backend = test::newBackendDatabase(GetParam(), m_folder);
        ASSERT_TRUE(m_backend.database) << m_backend.problem.toStdString();
        ASSERT_TRUE(SharedBatches::createTables(*m_backend.database));
    }

    test::TempFolder m_folder;
    test::BackendDatabase m_backend;
};

TEST_P(SharedBatchesTest, BatchesStoredAtOnceThroughTwoConnectionsGetNumbersOfTheirOwn) {
    constexpr int kBatchesEach = 15;
    const StoredBlob blob{QStringLiteral("blob"), newUUID(), 6, std::nullopt};
    // Each sender stores its batches on a connection of its own, at the same time as the other.
    const auto send = [&](ServiceDatabase& connection,
                          std::vector<std::optional<qint64>>& numbers) {
        SharedBatches batches(connection);
        for (int i = 0; i < kBatchesEach; ++i) {
            numbers.push_back(batches.addUpdate({kProduction, newUUID(), newUUID(), newUUID()},
                                                QByteArray("change file"), {blob}));
        }
    };
    std::vector<std::optional<qint64>> firstNumbers;
    std::vector<std::optional<qint64>> secondNumbers;
    // A connection is used on the thread that opened it.
    std::thread other([&] {
        const std::unique_ptr<ServiceDatabase> second = test::anotherConnection(m_backend);
        send(*second, secondNumbers);
    });
    send(*m_backend.database, firstNumbers);
    other.join();

    std::set<qint64> numbers;
    for (const auto& sent : {firstNumbers, secondNumbers}) {
        for (const std::optional<qint64>& number : sent) {
            ASSERT_TRUE(number);
            numbers.insert(*number);
        }
    }
    EXPECT_EQ(numbers.size(), std::size_t(2 * kBatchesEach));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 2 * kBatchesEach);
    SharedBatches batches(*m_backend.database);
    EXPECT_EQ(batches.lastNumber(kProduction), 2 * kBatchesEach);
    const std::optional<std::vector<StoredBatch>> stored =
        batches.updatesFor(kProduction, 0, newUUID());
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), std::size_t(2 * kBatchesEach));
    EXPECT_EQ(stored->back().changeFile, QByteArray("change file"));
    ASSERT_EQ(stored->back().blobs.size(), 1u);
    EXPECT_EQ(stored->back().blobs.front().name, blob.name);
    EXPECT_EQ(stored->back().blobs.front().container, blob.container);
    EXPECT_EQ(stored->back().blobs.front().size, blob.size);
}

INSTANTIATE_TEST_SUITE_P(Backends, SharedBatchesTest,
                         ::testing::Values(Kind::SQLite, Kind::PostgreSQL), test::backendName);

}  // namespace
}  // namespace tarvo::system::shared_batches_test
