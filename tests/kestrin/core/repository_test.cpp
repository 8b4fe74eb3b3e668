// The standard repository operations: use counts across caller lists, release, soft-deleted rows
// and the one-object-per-row rule of the caches.

#include "kestrin/core/repository.h"
#include "kestrin/catalogue_tables.h"
#include "kestrin/core/production.h"
#include "kestrin/records/setting.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class RepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSetting, &tables::tblDataChangeLog});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        for (const char* key : {"a", "b", "it's"}) {
            Setting setting;
            setting.setSettingUUID(QString::fromLatin1(key));
            setting.setSettingKey(QString::fromLatin1(key));
            setting.insertIntoDatabase(*m_production, false);
        }
    }
    void TearDown() override { m_production->finalizeAllStatements(); }

    RecordCache& cache() { return m_production->cache(Setting::tableDef()); }

    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
};

TEST(RecordCacheFlush, DropsOnlyRecordsWithoutAUseWhereverTheyStand) {
    RecordCache cache;
    auto settingWithKey = [](const char* key, qint64 uses) {
        auto setting = std::make_shared<Setting>();
        setting->setSettingUUID(QString::fromLatin1(key));
        setting->setUserCount(uses);
        return setting;
    };
    const auto held = settingWithKey("held", 1);
    cache.append(settingWithKey("first", 0));
    cache.append(held);
    cache.append(settingWithKey("last", 0));
    cache.flushUnretained();
    ASSERT_EQ(cache.size(), 1);
    EXPECT_EQ(cache.find(QStringLiteral("held")), held);

    // A record that left the cache before the flush, and a newer object of its key, are told
    // apart.
    const auto gone = settingWithKey("again", 0);
    cache.append(gone);
    cache.remove(gone);
    const auto again = settingWithKey("again", 1);
    cache.append(again);
    cache.flushUnretained();
    EXPECT_EQ(cache.size(), 2);
    EXPECT_EQ(cache.find(QStringLiteral("again")), again);
}

TEST_F(RepositoryTest, RetainingTheSameQueryTwiceCountsEachRecordOnce) {
    RecordList<Setting> list;
    retainRecordsAll(*m_production, list);
    retainRecordsAll(*m_production, list);
    ASSERT_EQ(list.size(), 3u);
    for (const auto& setting : list) {
        EXPECT_EQ(setting->userCount(), 1);
    }
    EXPECT_EQ(cache().size(), 3);
}

TEST_F(RepositoryTest, TwoListsShareOneObjectAndTheLastReleaseDropsIt) {
    RecordList<Setting> first;
    RecordList<Setting> second;
    retainRecordsAll(*m_production, first);
    retainRecordsAll(*m_production, second);
    EXPECT_EQ(first.front(), second.front());
    EXPECT_EQ(first.front()->userCount(), 2);

    releaseRecords(*m_production, first, false);
    EXPECT_EQ(cache().size(), 3);
    EXPECT_EQ(second.front()->userCount(), 1);
    releaseRecords(*m_production, second, false);
    EXPECT_TRUE(cache().isEmpty());
}

TEST_F(RepositoryTest, ReleaseAlsoDeletingDropsAHeldRecordAndTheNextRetainLoadsAnew) {
    RecordList<Setting> viewer;
    RecordList<Setting> deleter;
    retainRecordsAll(*m_production, viewer);
    retainRecordsAll(*m_production, deleter);
    releaseRecords(*m_production, deleter, true);
    EXPECT_TRUE(cache().isEmpty());

    RecordList<Setting> again;
    retainRecordsAll(*m_production, again);
    EXPECT_NE(again.front(), viewer.front());
    // The stale list's release must not take a use from the new objects.
    releaseRecords(*m_production, viewer, false);
    EXPECT_EQ(cache().size(), 3);
    EXPECT_EQ(again.front()->userCount(), 1);
}

TEST_F(RepositoryTest, SoftDeletedRowsAreNeitherRetainedNorCached) {
    m_file.execute("UPDATE tblSetting SET DeletedFlag = 1 WHERE SettingUUID = 'b'");
    RecordList<Setting> list;
    retainRecordsAll(*m_production, list);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_FALSE(cache().contains(QStringLiteral("b")));
    EXPECT_EQ(retainRecordForUUID<Setting>(*m_production, QStringLiteral("b")), nullptr);
}

TEST_F(RepositoryTest, GetReturnsUncachedRecordsAsFreshObjects) {
    auto first = getRecordForUUID<Setting>(*m_production, QStringLiteral("a"));
    auto second = getRecordForUUID<Setting>(*m_production, QStringLiteral("a"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(cache().isEmpty());

    auto retained = retainRecordForUUID<Setting>(*m_production, QStringLiteral("a"));
    EXPECT_EQ(getRecordForUUID<Setting>(*m_production, QStringLiteral("a")), retained);
    EXPECT_EQ(retained->userCount(), 1);
}

TEST_F(RepositoryTest, MissingKeyGivesNothingAndQuotedKeyIsFound) {
    EXPECT_EQ(retainRecordForUUID<Setting>(*m_production, QStringLiteral("zzz")), nullptr);
    EXPECT_TRUE(cache().isEmpty());
    auto quoted = retainRecordForUUID<Setting>(*m_production, QStringLiteral("it's"));
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->settingKey(), QStringLiteral("it's"));
}

TEST_F(RepositoryTest, QueryThatFailsToPrepareRetainsNothing) {
    RecordList<Setting> list;
    retainRecords(*m_production, list, Query{QStringLiteral("SELECT nonsense FROM nowhere"), {}});
    EXPECT_TRUE(list.empty());
}

TEST_F(RepositoryTest, KeptQueriesOutliveSchemaChangesAndLetTheFileClose) {
    EXPECT_NE(getRecordForUUID<Setting>(*m_production, QStringLiteral("a")), nullptr);
    m_file.execute("ALTER TABLE tblSetting ADD COLUMN Later integer");
    m_file.execute("CREATE INDEX idxLater ON tblSetting (Later)");
    EXPECT_NE(getRecordForUUID<Setting>(*m_production, QStringLiteral("b")), nullptr);
    m_file.execute("DROP INDEX idxLater");
    EXPECT_EQ(m_production->closeDatabase(), SQLITE_OK);
}

TEST_F(RepositoryTest, InsertedRecordAddedToTheCacheIsTheOneLookupsReturn) {
    auto setting = std::make_shared<Setting>();
    setting->insertIntoDatabase(*m_production, true);
    addInsertedRecord(*m_production, setting);
    EXPECT_EQ(recordForUUID<Setting>(*m_production, setting->key()), setting);
    RecordList<Setting> list;
    retainRecordsAll(*m_production, list);
    EXPECT_TRUE(std::find(list.begin(), list.end(), setting) != list.end());
}

TEST_F(RepositoryTest, CloseSucceedsAfterEveryKindOfStatementWasUsed) {
    RecordList<Setting> list;
    retainRecordsAll(*m_production, list);
    list.front()->setSettingValue(QStringLiteral("x"));
    list.front()->save();
    list.front()->deleteFromDatabaseWithGroupUUID(QString());
    Setting inserted;
    inserted.insertIntoDatabase(*m_production, true);
    m_production->setTitle(QStringLiteral("t"));
    m_production->save();
    EXPECT_EQ(m_production->closeDatabase(), SQLITE_OK);
    EXPECT_EQ(m_production->closeDatabase(), SQLITE_OK);
}

}  // namespace
}  // namespace kestrin
