// The standard repository operations: use counts across caller lists, release, soft-deleted rows
// and the one-object-per-row rule of the caches.

#include "kestrin/core/repository.h"
#include "kestrin/core/production.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/transaction.h"
#include "kestrin_test/catalogue_tables.h"
#include "kestrin_test/records/sample.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <string_view>
#include <thread>

namespace kestrin {
namespace {

// Checks how records move between table rows, the production's cache and callers' lists, with use
// counts deciding how long the cache keeps an object. A retain looks in the cache first, loads
// what is not there, and adds one use for a list that newly takes the object; a release gives that
// use back, and the last one empties the cache entry. The fixture supplies three live rows and an
// initially empty cache, and the tests often change rows by plain SQL so that a cached object and
// its row differ. Later tests cover kept statements, closing, and soft deletes undone by
// rollbacks.
class RepositoryTest : public ::testing::Test {
protected:
    // The key and SampleKey of a row are the same text, so a test can tell from either which row a
    // record came from. The rows are written from stack objects, which do not enter the cache. The
    // key with an apostrophe is there to exercise quoting in the look-ups.
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSample, &tables::tblDataChangeLog});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        for (const char* key : {"a", "b", "it's"}) {
            Sample sample;
            sample.setSampleUUID(QString::fromLatin1(key));
            sample.setSampleKey(QString::fromLatin1(key));
            EXPECT_TRUE(sample.insertIntoDatabase(*m_production, false));
        }
    }
    // Statements are finalized while the connection is still open: SQLite refuses to close a
    // connection that has unfinalized ones. The members go afterwards in reverse order, the
    // production before the database whose handle it was given.
    void TearDown() override { m_production->finalizeAllStatements(); }

    RecordCache& cache() { return m_production->cache(Sample::tableDef()); }

    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
};

TEST(RecordCacheFlush, DropsOnlyRecordsWithoutAUseWhereverTheyStand) {
    RecordCache cache;
    // Sets the use count by hand, so the cache's flush can be tested without a database or a list.
    auto settingWithKey = [](const char* key, qint64 uses) {
        auto sample = std::make_shared<Sample>();
        sample->setSampleUUID(QString::fromLatin1(key));
        sample->setUserCount(uses);
        return sample;
    };
    const auto held = settingWithKey("held", 1);
    // The unused records stand on both sides of the held one, so a flush that skips an entry after
    // removing its neighbour, or stops at the first held one, would show here.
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
    // The two are "held" and the newer "again". The older "again" object has no uses, so if the
    // flush still acted on it by key, it would take the newer one out with it.
    EXPECT_EQ(cache.size(), 2);
    EXPECT_EQ(cache.find(QStringLiteral("again")), again);
}

TEST_F(RepositoryTest, RetainingTheSameQueryTwiceCountsEachRecordOnce) {
    RecordList<Sample> list;
    retainRecordsAll(*m_production, list);
    // The second call finds its three records already in this list and adds no use. Were it to
    // count them again, one release of the list would leave a use behind and the cache entries
    // would stay.
    retainRecordsAll(*m_production, list);
    ASSERT_EQ(list.size(), 3u);
    for (const auto& sample : list) {
        EXPECT_EQ(sample->userCount(), 1);
    }
    EXPECT_EQ(cache().size(), 3);
}

TEST_F(RepositoryTest, TwoListsShareOneObjectAndTheLastReleaseDropsIt) {
    RecordList<Sample> first;
    RecordList<Sample> second;
    retainRecordsAll(*m_production, first);
    retainRecordsAll(*m_production, second);
    // Compares pointers, not contents: the second retain must hand out the cached object, since
    // two objects for one row could hold different unsaved changes.
    EXPECT_EQ(first.front(), second.front());
    EXPECT_EQ(first.front()->userCount(), 2);

    // Takes the count from 2 to 1, so the cache keeps all three objects for the second list. The
    // release of that list brings it to 0 and drops them.
    releaseRecords(*m_production, first, false);
    EXPECT_EQ(cache().size(), 3);
    EXPECT_EQ(second.front()->userCount(), 1);
    releaseRecords(*m_production, second, false);
    EXPECT_TRUE(cache().isEmpty());
}

TEST_F(RepositoryTest, ReleaseAlsoDeletingDropsAHeldRecordAndTheNextRetainLoadsAnew) {
    RecordList<Sample> viewer;
    RecordList<Sample> deleter;
    retainRecordsAll(*m_production, viewer);
    retainRecordsAll(*m_production, deleter);
    // With true, the records leave the cache even though the viewer's use is still counted. The
    // rows themselves stay live, which is why the next retain finds three again.
    releaseRecords(*m_production, deleter, true);
    EXPECT_TRUE(cache().isEmpty());

    RecordList<Sample> again;
    retainRecordsAll(*m_production, again);
    EXPECT_NE(again.front(), viewer.front());
    // The stale list's release must not take a use from the new objects.
    releaseRecords(*m_production, viewer, false);
    // Both lists hold the same keys but different objects. A release that went by key alone would
    // take the new counts from 1 to 0 and empty the cache.
    EXPECT_EQ(cache().size(), 3);
    EXPECT_EQ(again.front()->userCount(), 1);
}

TEST_F(RepositoryTest, ScopedRetainGivesItsUsesBackWhenItGoes) {
    RecordList<Sample> held;
    retainRecordsAll(*m_production, held);
    {
        RetainedRecords<Sample> scoped(*m_production);
        scoped.retainAll();
        ASSERT_EQ(scoped.size(), 3u);
        EXPECT_EQ(held.front()->userCount(), 2);
        // The move hands over the duty to release. Both objects are destroyed at the end of the
        // block, so if the moved-from one released too, the count would fall from 2 to 0 instead
        // of 1.
        RetainedRecords<Sample> moved = std::move(scoped);
        EXPECT_EQ(moved.size(), 3u);
    }
    EXPECT_EQ(held.front()->userCount(), 1);
    releaseRecords(*m_production, held, false);
    {
        // This constructor retains at once. The cache was emptied by the release just before, so
        // the one entry comes from this query alone.
        const RetainedRecords<Sample> only(*m_production,
                                           queryForKey(Sample::tableDef(), QStringLiteral("a")));
        EXPECT_EQ(cache().size(), 1);
    }
    EXPECT_TRUE(cache().isEmpty());
}

// Only constant texts stay prepared: a text built per call (a search) is finalized after it.
TEST_F(RepositoryTest, BuiltQueriesAreNotKeptPrepared) {
    // Walks the connection's own statement list, where a null start gives the first one. It
    // therefore counts whatever has not been finalized, whoever prepared it.
    auto preparedStatements = [&] {
        int count = 0;
        for (sqlite3_stmt* statement = sqlite3_next_stmt(m_file.handle(), nullptr); statement;
             statement = sqlite3_next_stmt(m_file.handle(), statement)) {
            ++count;
        }
        return count;
    };
    const FinderText constant("SELECT SampleUUID FROM tblSample WHERE SampleKey = ?");
    const int before = preparedStatements();
    for (const char* key : {"a", "b", "it's"}) {
        // The guard goes at the end of each pass and takes its record out of the cache, so the
        // next pass starts without it. Doubling the apostrophe turns it's into it''s, which SQL
        // reads back as one apostrophe.
        RetainedRecords<Sample> found(
            *m_production,
            Query::built(QStringLiteral("SELECT SampleUUID FROM tblSample WHERE SampleKey = '%1'")
                             .arg(QString::fromLatin1(key).replace(u'\'', QStringLiteral("''")))));
        EXPECT_EQ(found.size(), 1u) << key;
    }
    EXPECT_EQ(preparedStatements(), before + 1);  // the record loads' own slot
    for (const char* key : {"a", "b"}) {
        // The text is the same in both passes and only the bound key differs, so one prepared
        // statement serves both and the count rises by one, not two.
        RetainedRecords<Sample> found(*m_production, Query(constant, {QString::fromLatin1(key)}));
        EXPECT_EQ(found.size(), 1u) << key;
    }
    EXPECT_EQ(preparedStatements(), before + 2);  // and one kept statement for the finder text
}

TEST_F(RepositoryTest, SoftDeletedRowsAreNeitherRetainedNorCached) {
    // Sets the flag behind the objects' backs, before any is loaded, so the retain has to see it
    // in the row.
    m_file.execute("UPDATE tblSample SET DeletedFlag = 1 WHERE SampleUUID = 'b'");
    RecordList<Sample> list;
    retainRecordsAll(*m_production, list);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_FALSE(cache().contains(QStringLiteral("b")));
    // A look-up by key applies the same rule as a list query: a deleted row counts as no record.
    EXPECT_EQ(retainRecordForUUID<Sample>(*m_production, QStringLiteral("b")), nullptr);
}

TEST_F(RepositoryTest, ALongListIsReadTogetherInTheQuerysOrderAsOneByOne) {
    for (int i = 0; i < 12; ++i) {
        Sample sample;
        // Pads the number to two digits, k00 to k11, so that the text order of the query is also
        // the numeric order. With k2 and k10 the expected list would be sorted differently.
        sample.setSampleUUID(QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0')));
        sample.setSampleKey(QStringLiteral("value %1").arg(i));
        ASSERT_TRUE(sample.insertIntoDatabase(*m_production, false));
    }
    m_file.execute("UPDATE tblSample SET DeletedFlag = 1 WHERE SampleUUID = 'k05'");
    // Caches one record ahead of the list, so the joint read has to mix a cached object with newly
    // loaded ones and still keep the order.
    const auto held = retainRecordForUUID<Sample>(*m_production, QStringLiteral("k03"));
    ASSERT_TRUE(held);

    RecordList<Sample> list;
    // UNION ALL keeps the second k07, so the query yields 16 keys: 15 rows and one repeat. The
    // repeat and the deleted k05 fall away, which leaves the 14 records expected below.
    retainRecords(*m_production, list,
                  Query::built(QStringLiteral(
                      "SELECT SampleUUID FROM (SELECT SampleUUID FROM tblSample UNION ALL "
                      "SELECT 'k07') ORDER BY SampleUUID DESC")));

    QStringList keys;
    for (const auto& sample : list) {
        keys.append(sample->key());
        if (sample->key().startsWith(QLatin1Char('k'))) {
            // Ties the contents to the key, for example k07 to "value 7". Rows read together but
            // handed to the wrong records would pass the key check and fail here.
            EXPECT_EQ(sample->sampleKey(),
                      QStringLiteral("value %1").arg(sample->key().mid(1).toInt()));
        }
    }
    EXPECT_EQ(keys, QStringList({"k11", "k10", "k09", "k08", "k07", "k06", "k04", "k03", "k02",
                                 "k01", "k00", "it's", "b", "a"}));
    // Counting down from k11 without k05 puts k03 at index 7. It is the object retained earlier,
    // now with one use from that look-up and one from this list.
    EXPECT_EQ(list[7], held);
    EXPECT_EQ(held->userCount(), 2);
    EXPECT_EQ(list[0]->userCount(), 1);
    // Filling a record from its row must not mark the column as changed, or a later save would
    // write back values nobody edited.
    EXPECT_FALSE(list[0]->isColumnDirty(1));
    EXPECT_FALSE(cache().contains(QStringLiteral("k05")));
    EXPECT_EQ(cache().size(), 14);
    bool readTogether = false;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(m_file.handle(), nullptr); statement;
         statement = sqlite3_next_stmt(m_file.handle(), statement)) {
        // The joint read stays prepared after the retain, so its SQL text can still be found on
        // the connection. The records alone would not show whether they were read together or one
        // by one.
        readTogether = readTogether || QByteArray(sqlite3_sql(statement)).contains("json_each");
    }
    EXPECT_TRUE(readTogether);
}

// The keys of a long list travel as one JSON text: quotes, backslashes and control characters in
// them are escaped, so every record is still read in that one query, none alone.
TEST_F(RepositoryTest, ALongListOfKeysWithQuotesBackslashesAndControlCharactersIsReadTogether) {
    // The key that ends with a backslash matters most: unescaped, it would swallow the closing
    // quote of its JSON string and spoil the keys after it. The non-ASCII key checks that the text
    // survives its encoding.
    const QStringList keys = {QStringLiteral("quote\"d"),     QStringLiteral("back\\slash"),
                              QStringLiteral("tab\there"),    QStringLiteral("line\nbreak"),
                              QStringLiteral("\x01start"),    QStringLiteral("caf\u00e9 \u2603"),
                              QStringLiteral("ends with \\"), QStringLiteral("plain")};
    for (const QString& key : keys) {
        Sample sample;
        sample.setSampleUUID(key);
        // The prefix lets the query pick just these rows and leave out the three from the fixture.
        // Ordering by rowid then returns them as inserted, so the result can be compared with the
        // key list directly.
        sample.setSampleKey(QStringLiteral("value of ") + key);
        ASSERT_TRUE(sample.insertIntoDatabase(*m_production, false));
    }
    RecordList<Sample> list;
    retainRecords(*m_production, list,
                  Query::built(QStringLiteral("SELECT SampleUUID FROM tblSample WHERE SampleKey "
                                              "LIKE 'value of %' ORDER BY rowid")));
    QStringList read;
    for (const auto& sample : list) {
        read.append(sample->key());
        EXPECT_EQ(sample->sampleKey(), QStringLiteral("value of ") + sample->key());
    }
    EXPECT_EQ(read, keys);
    for (sqlite3_stmt* statement = sqlite3_next_stmt(m_file.handle(), nullptr); statement;
         statement = sqlite3_next_stmt(m_file.handle(), statement)) {
        if (std::string_view(sqlite3_sql(statement)) == Sample::tableDef().selectRowSql) {
            // The single-row statement may exist on the connection, but its run counter has to be
            // zero: one run would mean a key was missed by the joint read and loaded alone. The
            // last argument leaves the counter unreset.
            EXPECT_EQ(sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_RUN, 0), 0);
        }
    }
}

TEST(RecordCacheFindOrAppend, MakesARecordOnlyForAKeyNotCachedAndKeepsNoneItRefuses) {
    RecordCache cache;
    int made = 0;
    // Returns a factory that counts its calls through the shared reference, which shows whether
    // the cache asked for a new record or found one.
    auto sampleWithKey = [&made](const char* key) {
        return [&made, key]() -> RecordPtr {
            ++made;
            auto sample = std::make_shared<Sample>();
            sample->setSampleUUID(QString::fromLatin1(key));
            return sample;
        };
    };
    const RecordPtr first = cache.findOrAppend(QStringLiteral("a"), sampleWithKey("a"));
    ASSERT_TRUE(first);
    // The factory passed here would build a different object, so getting the first pointer back,
    // with the count still at 1, shows that it was not called.
    EXPECT_EQ(cache.findOrAppend(QStringLiteral("a"), sampleWithKey("a")), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(cache.find(QStringLiteral("a")), first);

    // A refused key leaves no trace: it is not cached, and the next look-up makes it again.
    EXPECT_FALSE(cache.findOrAppend(QStringLiteral("gone"), [] { return RecordPtr(); }));
    EXPECT_FALSE(cache.contains(QStringLiteral("gone")));
    EXPECT_EQ(cache.size(), 1);
    EXPECT_TRUE(cache.findOrAppend(QStringLiteral("gone"), sampleWithKey("gone")));
    // One call for "a" and one for "gone". The refusing factory does not count itself, so it adds
    // nothing.
    EXPECT_EQ(made, 2);

    // Records made this way are flushed like appended ones when no list holds them.
    cache.flushUnretained();
    // The test still owns a pointer to the first record, yet the flush drops it: the use count
    // decides, not the number of shared pointers.
    EXPECT_TRUE(cache.isEmpty());
}

TEST_F(RepositoryTest, ARetainPassesOverAnotherObjectOfAKeyTheListHeldBefore) {
    const auto former = retainRecordForUUID<Sample>(*m_production, QStringLiteral("a"));
    // Taking the object out of the cache leaves its use count at 1. The cache now has nothing
    // under "a", so the next retain could bring a second object of that key into the list.
    cache().remove(former);
    RecordList<Sample> list{former};
    retainRecordsAll(*m_production, list);
    // "a" stays the object the list held; each other key joins once, though read twice.
    retainRecordsFromRows(
        *m_production, list,
        Query::catalogueText(Sample::tableDef().selectRowSql, {QStringLiteral("b")}));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], former);
    // The list was built with the use from the first look-up, and the retain added none because
    // the key was already in the list.
    EXPECT_EQ(former->userCount(), 1);
    QStringList keys;
    for (const auto& sample : list) {
        keys << sample->key();
    }
    EXPECT_EQ(keys, (QStringList{"a", "b", "it's"}));
    EXPECT_EQ(list[1]->userCount(), 1);
    releaseRecords(*m_production, list, false);
}

TEST_F(RepositoryTest, RowsReadWithTheirKeysShareCachedObjectsAndSkipDeletedAndHeldOnes) {
    m_file.execute("UPDATE tblSample SET DeletedFlag = 1 WHERE SampleUUID = 'b'");
    m_file.execute("UPDATE tblSample SET SampleKey = 'changed' WHERE SampleUUID = 'a'");
    const auto cached = retainRecordForUUID<Sample>(*m_production, QStringLiteral("a"));
    const auto held = retainRecordForUUID<Sample>(*m_production, QStringLiteral("it's"));
    // From here the cached object says "changed" and its row says "later", so the value found
    // afterwards tells which of the two was used.
    m_file.execute("UPDATE tblSample SET SampleKey = 'later' WHERE SampleUUID = 'a'");

    RecordList<Sample> list{held};
    // ORDER BY 1 keeps its meaning when the key query is widened to whole rows, because the key
    // stays the first column. Descending order gives it's, b, a.
    const std::string rows =
        rowsOfKeysSql(Sample::tableDef(),
                      "SELECT SampleUUID FROM tblSample WHERE SampleKey <> ? ORDER BY 1 DESC");
    retainRecordsFromRows(*m_production, list,
                          Query::built(QString::fromStdString(rows), {QStringLiteral("none")}));

    // Three rows match, but b is deleted and it's was in the list already, so only the cached "a"
    // is added.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], held);
    EXPECT_EQ(held->userCount(), 1);
    // The cached object is handed out as it stands, not read again from its row.
    EXPECT_EQ(list[1], cached);
    EXPECT_EQ(cached->sampleKey(), QStringLiteral("changed"));
    EXPECT_EQ(cached->userCount(), 2);
    EXPECT_FALSE(cache().contains(QStringLiteral("b")));

    // A record not cached yet is read from its row, cached and left clean.
    m_production->cache(Sample::tableDef()).remove(cached);
    // An empty list this time, so the record the other list held is no longer passed over and
    // comes first.
    RecordList<Sample> fresh;
    retainRecordsFromRows(*m_production, fresh,
                          Query::built(QString::fromStdString(rows), {QStringLiteral("none")}));
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0], held);  // in the key query's order
    const auto a = fresh[1];
    // The earlier object still exists and still has uses, but once it is out of the cache it is
    // not found again; a new one is made from the row.
    EXPECT_NE(a, cached);
    EXPECT_EQ(a->sampleKey(), QStringLiteral("later"));
    EXPECT_FALSE(a->isDirty());
    EXPECT_EQ(cache().find(QStringLiteral("a")), a);
}

// Keys a query has just found give the records their rows' read gives: a cached record as it
// stands (its row not read again), none for one deleted in memory, the others read from their rows.
TEST_F(RepositoryTest, FoundKeysGiveWhatTheirRowsReadGivesReadingOnlyTheKeysNotCached) {
    const auto cached = retainRecordForUUID<Sample>(*m_production, QStringLiteral("a"));
    const auto gone = retainRecordForUUID<Sample>(*m_production, QStringLiteral("it's"));
    // Changes only the object and saves nothing. The row stays live, so only a check of the cached
    // object can leave this record out.
    gone->setDeletedFlag(1);
    m_file.execute("UPDATE tblSample SET SampleKey = 'later'");
    const QStringList keys{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("it's")};

    RecordList<Sample> found;
    retainRecordsForFoundKeys(*m_production, found, keys);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], cached);
    EXPECT_EQ(cached->sampleKey(), QStringLiteral("a"));
    EXPECT_EQ(cached->userCount(), 2);
    // The second place belongs to b, the one key not in the cache: its new value comes from the
    // row, while "a" kept its old one.
    EXPECT_EQ(found[1]->sampleKey(), QStringLiteral("later"));
    EXPECT_EQ(cache().find(QStringLiteral("b")), found[1]);

    RecordList<Sample> read;
    retainRecordsForKeys(*m_production, read, keys);
    ASSERT_EQ(read.size(), 2u);
    // Compared as sets because the point is that both calls give the same objects, not the same
    // order.
    EXPECT_EQ(QSet<Sample*>({read[0].get(), read[1].get()}),
              QSet<Sample*>({found[0].get(), found[1].get()}));
    releaseRecords(*m_production, read, false);
    releaseRecords(*m_production, found, false);
    // Gives back the uses of the two single look-ups at the start, which no list had taken over.
    releaseRecords(*m_production, RecordList<Sample>{cached, gone}, false);
}

TEST_F(RepositoryTest, RowPairsGiveEachSidesLiveRecordsReadFromTheirOwnColumns) {
    Sample unmatched;
    unmatched.setSampleUUID(QStringLiteral("c"));
    ASSERT_TRUE(unmatched.insertIntoDatabase(*m_production, false));
    // SampleValue serves as the link to the right side. The joined rows become a with it's,
    // deleted b with a, c with nothing, and it's with deleted b.
    m_file.execute("UPDATE tblSample SET SampleValue = 'it''s' WHERE SampleUUID = 'a'");
    m_file.execute(
        "UPDATE tblSample SET SampleValue = 'a', DeletedFlag = 1 WHERE SampleUUID = 'b'");
    m_file.execute("UPDATE tblSample SET SampleValue = 'none' WHERE SampleUUID = 'c'");
    m_file.execute(
        "UPDATE tblSample SET SampleValue = 'b', Amount = 7, CallTime = '2000-01-01 08:30:00' "
        "WHERE SampleUUID = 'it''s'");
    // Both sides read the same table, so the alias prefixes keep their column names apart. The
    // left side's columns come first, then the right side's.
    const std::string sql = "SELECT " + rowColumnsWithAlias(Sample::tableDef(), "x") + "," +
                            rowColumnsWithAlias(Sample::tableDef(), "y") +
                            " FROM tblSample x LEFT JOIN tblSample y ON y.SampleUUID = "
                            "x.SampleValue ORDER BY x.SampleUUID";

    RecordList<Sample> first;
    RecordList<Sample> second;
    retainRecordPairsFromRows(*m_production, first, second,
                              Query::built(QString::fromStdString(sql)));

    // Deleted rows on either side and the unmatched side of an outer join give nothing.
    QStringList firstKeys;
    for (const auto& sample : first) {
        firstKeys << sample->key();
    }
    EXPECT_EQ(firstKeys, QStringList({"a", "c", "it's"}));
    // Two records remain: it's from the first row, and a from the row whose left side is deleted.
    // A deleted record on one side does not suppress its live partner.
    ASSERT_EQ(second.size(), 2u);
    // The right side's record was read from its own columns, the first time its key came.
    EXPECT_EQ(second[0]->key(), QStringLiteral("it's"));
    EXPECT_EQ(second[0]->sampleKey(), QStringLiteral("it's"));
    EXPECT_EQ(second[0]->amount(), 7);
    // The column was stored with a date in front; the record gives only the time of day.
    EXPECT_EQ(second[0]->callTime(), QStringLiteral("08:30:00"));
    EXPECT_FALSE(second[0]->isDirty());
    // One object per key, one use per list that holds it.
    EXPECT_EQ(second[0], first[2]);
    EXPECT_EQ(second[1], first[0]);
    // "a" came once on each side and so has two uses, while c came on the left only and has one.
    EXPECT_EQ(first[0]->userCount(), 2);
    EXPECT_EQ(first[1]->userCount(), 1);
    EXPECT_FALSE(cache().contains(QStringLiteral("b")));
    releaseRecords(*m_production, first, false);
    releaseRecords(*m_production, second, false);
}

TEST(RowsOfKeysSql, ReadsTheRowsInTheKeyQueryOnlyWhenItSelectsTheTableItself) {
    // Only the two ends of the SQL are compared, since the column list between them follows the
    // table definition. They are enough to tell whether the key query was widened in place or
    // wrapped in an IN.
    struct Case {
        const char* keys;
        const char* starts;
        const char* ends;
    };
    // Widening in place carries the alias or table name over to the columns and keeps joins,
    // parameters and ordering. The wrapped cases cannot be widened that way: tblSamples merely
    // begins with the table's name, and adding columns to one arm of a UNION would leave the arms
    // with unequal column counts.
    const Case cases[] = {
        {"SELECT SampleUUID FROM tblSample WHERE SampleKey = ?", "SELECT SampleUUID,DeletedFlag,",
         " FROM tblSample WHERE SampleKey = ?"},
        {"SELECT s.SampleUUID FROM tblSample s JOIN x ON 1", "SELECT s.SampleUUID,s.DeletedFlag,",
         "s.ArrivedAt FROM tblSample s JOIN x ON 1"},
        {"SELECT tblSample.SampleUUID FROM tblSample JOIN x ON 1 ORDER BY tblSample.SampleKey",
         "SELECT tblSample.SampleUUID,tblSample.DeletedFlag,",
         "tblSample.ArrivedAt FROM tblSample JOIN x ON 1 ORDER BY tblSample.SampleKey"},
        {"SELECT tblSample.SampleUUID FROM tblSample", "SELECT tblSample.SampleUUID,",
         "tblSample.ArrivedAt FROM tblSample"},
        {"SELECT tblSample.SampleUUID FROM tblSamples", "SELECT SampleUUID,DeletedFlag,",
         " IN (SELECT tblSample.SampleUUID FROM tblSamples)"},
        {"SELECT SampleUUID FROM tblSample UNION SELECT 'x'", "SELECT SampleUUID,DeletedFlag,",
         " IN (SELECT SampleUUID FROM tblSample UNION SELECT 'x')"},
        {"SELECT SampleUUID FROM tblSamples", "SELECT SampleUUID,DeletedFlag,",
         " IN (SELECT SampleUUID FROM tblSamples)"},
        {"SELECT DISTINCT s.SampleUUID FROM tblSample s", "SELECT SampleUUID,DeletedFlag,",
         " IN (SELECT DISTINCT s.SampleUUID FROM tblSample s)"},
    };
    for (const Case& c : cases) {
        const std::string sql = rowsOfKeysSql(Sample::tableDef(), c.keys);
        EXPECT_TRUE(sql.starts_with(c.starts)) << c.keys << " -> " << sql;
        EXPECT_TRUE(sql.ends_with(c.ends)) << c.keys << " -> " << sql;
    }
}

TEST_F(RepositoryTest, GetReturnsUncachedRecordsAsFreshObjects) {
    auto first = getRecordForUUID<Sample>(*m_production, QStringLiteral("a"));
    auto second = getRecordForUUID<Sample>(*m_production, QStringLiteral("a"));
    ASSERT_TRUE(first && second);
    // A get neither caches what it loads nor counts a use, so a second call reads the row again
    // and makes another object.
    EXPECT_NE(first, second);
    EXPECT_TRUE(cache().isEmpty());

    auto retained = retainRecordForUUID<Sample>(*m_production, QStringLiteral("a"));
    // Once the record is cached, a get returns that object, still without adding a use, so the
    // caller owes no release.
    EXPECT_EQ(getRecordForUUID<Sample>(*m_production, QStringLiteral("a")), retained);
    EXPECT_EQ(retained->userCount(), 1);
}

TEST_F(RepositoryTest, MissingKeyGivesNothingAndQuotedKeyIsFound) {
    EXPECT_EQ(retainRecordForUUID<Sample>(*m_production, QStringLiteral("zzz")), nullptr);
    // A failed look-up leaves no empty entry behind that could hide a row inserted later under
    // that key.
    EXPECT_TRUE(cache().isEmpty());
    auto quoted = retainRecordForUUID<Sample>(*m_production, QStringLiteral("it's"));
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->sampleKey(), QStringLiteral("it's"));
}

TEST_F(RepositoryTest, AnEmptyKeyGivesNothingEvenWhenARowHasOne) {
    // A damaged file may hold a row whose key is empty: an unset reference must not find it.
    m_file.execute(
        QStringLiteral("INSERT INTO tblSample (SampleUUID, SampleKey) VALUES ('', 'x')"));
    // A null string and an empty one differ in Qt, so both are tried; neither may reach the row
    // with the empty key.
    EXPECT_EQ(getRecordForUUID<Sample>(*m_production, QString()), nullptr);
    EXPECT_EQ(getRecordForUUID<Sample>(*m_production, QStringLiteral("")), nullptr);
    EXPECT_TRUE(cache().isEmpty());
}

TEST_F(RepositoryTest, QueryThatFailsToPrepareRetainsNothing) {
    RecordList<Sample> list;
    // Neither the column nor the table exists, so SQLite rejects the text when preparing it. The
    // caller sees an empty list, the same as for a query without matches.
    retainRecords(*m_production, list,
                  Query::built(QStringLiteral("SELECT nonsense FROM nowhere")));
    EXPECT_TRUE(list.empty());
}

TEST_F(RepositoryTest, KeptQueriesOutliveSchemaChangesAndLetTheFileClose) {
    EXPECT_NE(getRecordForUUID<Sample>(*m_production, QStringLiteral("a")), nullptr);
    // The look-up before this leaves its statement prepared. The schema changes make it stale, so
    // the next look-up works only if it is prepared again, which SQLite does itself for statements
    // made with its newer prepare calls.
    m_file.execute("ALTER TABLE tblSample ADD COLUMN Later integer");
    m_file.execute("CREATE INDEX idxLater ON tblSample (Later)");
    EXPECT_NE(getRecordForUUID<Sample>(*m_production, QStringLiteral("b")), nullptr);
    // SQLite refuses to drop an index while a read on the same connection is still in progress, so
    // this also needs the kept statements to have been reset after use.
    m_file.execute("DROP INDEX idxLater");
    EXPECT_EQ(m_production->closeDatabase(), SQLITE_OK);
}

TEST_F(RepositoryTest, InsertedRecordAddedToTheCacheIsTheOneLookupsReturn) {
    auto sample = std::make_shared<Sample>();
    EXPECT_TRUE(sample->insertIntoDatabase(*m_production, true));
    addInsertedRecord(*m_production, sample);
    // The look-up must return this very object; a second one loaded from the new row would break
    // the one-object-per-row rule.
    EXPECT_EQ(recordForUUID<Sample>(*m_production, sample->key()), sample);
    RecordList<Sample> list;
    retainRecordsAll(*m_production, list);
    EXPECT_TRUE(std::find(list.begin(), list.end(), sample) != list.end());
}

TEST_F(RepositoryTest, CloseSucceedsAfterEveryKindOfStatementWasUsed) {
    RecordList<Sample> list;
    retainRecordsAll(*m_production, list);
    // The change gives the save something to write. Together with the delete and the inserts
    // below, it leaves statements of several kinds that the close has to finalize.
    list.front()->setSampleValue(QStringLiteral("x"));
    EXPECT_TRUE(list.front()->save());
    EXPECT_TRUE(list.front()->deleteFromDatabaseWithGroupUUID(QString()));
    Sample inserted;
    EXPECT_TRUE(inserted.insertIntoDatabase(*m_production, true));
    // The production's save changes its row, so the row is there first.
    EXPECT_TRUE(m_production->insertIntoDatabase(m_file.handle(), true));
    m_production->setTitle(QStringLiteral("t"));
    EXPECT_TRUE(m_production->save());
    EXPECT_EQ(m_production->closeDatabase(), SQLITE_OK);
    // Closing again is allowed and reports success as well.
    EXPECT_EQ(m_production->closeDatabase(), SQLITE_OK);
}

// A soft delete undone by a rollback leaves the object live again, as its row is; one kept by a
// commit leaves it deleted; a record that goes away before the rollback is simply forgotten.
TEST_F(RepositoryTest, ARolledBackSoftDeleteLeavesItsObjectLive) {
    RecordList<Sample> held;
    retainRecords(*m_production, held, Query::built("SELECT SampleUUID FROM tblSample", {}));
    ASSERT_EQ(held.size(), 3u);
    Sample& a = *held[0];
    Sample& b = *held[1];
    {
        Transaction outer(m_production->database());
        ASSERT_TRUE(a.deleteFromDatabaseWithGroupUUID(QStringLiteral("g")));
        {
            Transaction inner(m_production->database());
            ASSERT_TRUE(b.deleteFromDatabaseWithGroupUUID(QStringLiteral("g")));
            // A separate object for the third row, made by hand and therefore given its owner
            // explicitly. It is declared after the inner transaction and so destroyed before it,
            // which means the rollback runs when the object no longer exists.
            auto passing = std::make_shared<Sample>();
            passing->setSampleUUID(held[2]->key());
            passing->setOwner(m_production.get());
            ASSERT_TRUE(passing->deleteFromDatabaseWithGroupUUID(QStringLiteral("g")));
            EXPECT_EQ(b.deletedFlag(), 1);
        }  // the inner one is rolled back; `passing` is gone already
        // The inner rollback restores only what was deleted inside it. "a" was deleted in the
        // outer transaction and keeps its flag until that one is decided.
        EXPECT_EQ(b.deletedFlag(), 0);
        EXPECT_EQ(a.deletedFlag(), 1);
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(a.deletedFlag(), 1);
    // Only the row of "a" is left deleted: the inner rollback also undid the delete made through
    // the short-lived object.
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSample WHERE DeletedFlag = 1"), 1);
    {
        // Without an enclosing transaction, leaving the block uncommitted undoes the delete in the
        // same way, in the row and in the object.
        Transaction rolledBack(m_production->database());
        ASSERT_TRUE(b.deleteFromDatabaseWithGroupUUID(QStringLiteral("g")));
    }
    EXPECT_EQ(b.deletedFlag(), 0);
    releaseRecords(*m_production, held, false);
}

// A record soft-deleted inside a transaction that goes away on another thread (a job's records
// handed on) is forgotten there too: the rollback here neither reads nor marks it.
TEST_F(RepositoryTest, ASoftDeletedRecordGoneOnAnotherThreadIsForgottenByTheRollback) {
    RecordList<Sample> held;
    retainRecords(*m_production, held, Query::built("SELECT SampleUUID FROM tblSample", {}));
    ASSERT_FALSE(held.empty());
    {
        Transaction rolledBack(m_production->database());
        auto passing = std::make_shared<Sample>();
        passing->setSampleUUID(held[0]->key());
        passing->setOwner(m_production.get());
        ASSERT_TRUE(passing->deleteFromDatabaseWithGroupUUID(QStringLiteral("g")));
        // The capture takes over the only reference, so the reset destroys the record on the other
        // thread; the lambda is mutable because reset changes the capture. Joining makes sure the
        // record is gone before the block ends and the rollback begins.
        std::thread([gone = std::move(passing)]() mutable { gone.reset(); }).join();
    }
    // The row is live again although its object is gone: the database undoes the delete by itself,
    // and only the flag in memory needs the object.
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSample WHERE DeletedFlag = 1"), 0);
    releaseRecords(*m_production, held, false);
}

}  // namespace
}  // namespace kestrin
