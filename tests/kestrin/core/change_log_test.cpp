// The change-log merge rules of a published production and of the master database.

#include "kestrin/core/change_log.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin_test/catalogue_tables.h"
#include "kestrin_test/records/master_sample.h"
#include "kestrin_test/records/sample.h"
#include "support/log_capture.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <functional>
#include <set>
#include <utility>

namespace kestrin {
namespace {

// Makes changes to samples in a test database and checks which rows they leave in
// tblDataChangeLog. A row there has ServerBatchID 0 while unsent, -1 once takeChangeLogRows has
// put it in a batch, and a positive number after stampChangeLogRows; returnChangeLogRows makes the
// rows of a failed batch unsent again. A batch is taken first, then stamped or returned under the
// same batch text. The fixture's tests write through m_production and its samples and read back
// with SQL on m_file, while the MasterChangeLog tests at the end build their own database.
class ChangeLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSample, &tables::tblDataChangeLog});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        m_production->setPublishedDate(QStringLiteral("03/01/2024"));
        EXPECT_TRUE(m_production->insertIntoDatabase(m_file.handle(), true));
    }
    // SQLite will not fully close a connection that still has prepared statements, so they are
    // finalized here, while m_file is still alive.
    void TearDown() override { m_production->finalizeAllStatements(); }

    SamplePtr insertSample() {
        auto sample = std::make_shared<Sample>();
        sample->setSampleKey(QStringLiteral("Key"));
        EXPECT_TRUE(sample->insertIntoDatabase(*m_production, true));
        return sample;
    }
    // Stands in for a finished publish without a take or a stamp. Rows already in flight (-1) are
    // left alone, and each call uses the next number, so earlier batches stay distinct.
    void markAllSent() {
        ++m_batch;
        m_file.execute(QStringLiteral("UPDATE tblDataChangeLog SET ServerBatchID = %1, BatchUUID "
                                      "= 'sent' WHERE ServerBatchID = 0")
                           .arg(m_batch));
    }
    // The value differs from the "first" that sampleWithUnsentRows saves, so this is a real change
    // in every case that uses it. Static, so that the case tables can hold it as a plain function
    // of the sample.
    static void updateValue(Sample& sample) {
        sample.setSampleValue(QStringLiteral("later"));
        EXPECT_TRUE(sample.save());
    }
    static void deleteSample(Sample& sample) {
        EXPECT_TRUE(sample.deleteFromDatabaseWithGroupUUID(QStringLiteral("g")));
    }
    // A new sample on an emptied log whose unsent rows are its insert, or, once the insert was
    // sent, updates of its value (and of its key when asked).
    SamplePtr sampleWithUnsentRows(bool insertSent, bool keyToo = false) {
        // Tests call this once per case on the same database, so rows left by the case before must
        // go or they would be counted and taken again.
        m_file.execute(QStringLiteral("DELETE FROM tblDataChangeLog"));
        auto sample = insertSample();
        // With insertSent false, the one row left is the insert and keyToo has no effect. With it
        // true, the insert is stamped first, so the save that follows has no unsent insert to fold
        // into and is logged as updates.
        if (insertSent) {
            markAllSent();
            if (keyToo) {
                sample->setSampleKey(QStringLiteral("k2"));
            }
            sample->setSampleValue(QStringLiteral("first"));
            EXPECT_TRUE(sample->save());
        }
        return sample;
    }
    // The condition is pasted after an AND, so the default "1" counts every unsent row. A
    // condition containing OR would need its own parentheses. Rows in flight are not counted, as
    // their ServerBatchID is -1.
    qint64 unsentRows(const QString& where = QStringLiteral("1")) {
        return m_file.queryInteger(
            QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID = 0 AND %1")
                .arg(where));
    }

    // Declared before m_production so that it is destroyed after it: the production works on this
    // database's handle.
    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
    int m_batch = 0;
    // The batch text of the latest take in the random batch test, kept because a later step must
    // name the same batch to stamp or return it.
    QString m_lastBatch;
};

TEST_F(ChangeLogTest, RecordInsertedChangedAndDeletedBeforePublishLeavesNothing) {
    auto sample = insertSample();
    sample->setSampleValue(QStringLiteral("a"));
    EXPECT_TRUE(sample->save());
    sample->setSampleKey(QStringLiteral("b"));
    EXPECT_TRUE(sample->save());
    EXPECT_EQ(unsentRows("TableName = 'tblSample'"), 1);  // the insert carries the values
    EXPECT_TRUE(sample->deleteFromDatabaseWithGroupUUID(QStringLiteral("group")));
    EXPECT_EQ(
        m_file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE TableName = 'tblSample'"),
        0);
    // The flag is expected to stay set although no tblSample row is left in the log.
    EXPECT_TRUE(m_production->changesForUpload());
}

TEST_F(ChangeLogTest, ThreeUpdatesOfASentRecordLeaveOneUpdateWithTheLastTime) {
    auto sample = insertSample();
    markAllSent();
    // Cleared here so that the check at the end proves the updates set it again, not the earlier
    // insert.
    m_production->setChangesForUpload(false);
    for (const char* value : {"1", "2", "3"}) {
        sample->setSampleValue(QString::fromLatin1(value));
        EXPECT_TRUE(sample->save());
        // Backdates the row of the first update. If the second and third updates merged into it
        // without refreshing the time, the year 2000 would still be there at the end; no waiting
        // between saves is needed.
        if (QLatin1String(value) == QLatin1String("1")) {
            m_file.execute(
                "UPDATE tblDataChangeLog SET UTFDateTime = '2000-01-01 00:00:00' "
                "WHERE ServerBatchID = 0");
        }
    }
    EXPECT_EQ(unsentRows(), 1);
    EXPECT_EQ(unsentRows("ChangeType = 'U' AND ColumnName = 'SampleValue'"), 1);
    // The batch already sent must hold just its insert: an update merged into a sent row would
    // never be uploaded.
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID > 0 "
                                  "AND ChangeType = 'U'"),
              0);
    EXPECT_NE(m_file.queryText("SELECT UTFDateTime FROM tblDataChangeLog WHERE ServerBatchID = 0"),
              QStringLiteral("2000-01-01 00:00:00"));
    EXPECT_TRUE(m_production->changesForUpload());
}

TEST_F(ChangeLogTest, DeleteOfSentRecordCarriesItsGroupOnce) {
    auto sample = insertSample();
    markAllSent();
    EXPECT_TRUE(sample->deleteFromDatabaseWithGroupUUID(QStringLiteral("group-7")));
    // Repeating the delete must succeed and find the unsent "D" row already there, so the count
    // stays at one.
    EXPECT_TRUE(sample->deleteFromDatabaseWithGroupUUID(QStringLiteral("group-7")));
    EXPECT_EQ(unsentRows("ChangeType = 'D' AND DeleteGroupUUID = 'group-7'"), 1);
}

// An ordinary update disappears into the record's unsent insert, but a change logged as "B" must
// keep a row of its own, stored with type "U".
TEST_F(ChangeLogTest, BlobChangeIsStoredAsUpdateEvenWithUnsentInsert) {
    auto sample = insertSample();
    m_production->logTableChange(QStringLiteral("B"), QStringLiteral("tblSample"), sample->key(),
                                 QStringLiteral("FileObject"), QString());
    EXPECT_EQ(unsentRows("ChangeType = 'U' AND ColumnName = 'FileObject'"), 1);
    EXPECT_EQ(unsentRows("ChangeType = 'B'"), 0);
}

TEST_F(ChangeLogTest, RandomOperationsKeepAtMostOneUnsentUpdatePerColumn) {
    std::vector<SamplePtr> samples;
    for (int i = 0; i < 4; ++i) {
        samples.push_back(insertSample());
    }
    markAllSent();
    // A fixed seed repeats the same sequence on a given C library, so a failing step can be
    // reproduced.
    srand(11);
    for (int step = 0; step < 300; ++step) {
        auto& sample = samples[static_cast<size_t>(rand() % 4)];
        switch (rand() % 4) {
            case 0:
                sample->setSampleValue(QString::number(rand()));
                break;
            case 1:
                sample->setSampleKey(QString::number(rand()));
                break;
            case 2:
                sample->setProductionUUID(QString::number(rand()));
                break;
            default:
                // About one step in forty stamps the log, so updates meet both an unsent row of
                // their column and one already sent.
                if (rand() % 10 == 0) {
                    markAllSent();
                }
                break;
        }
        // Also runs after steps that changed nothing, where the save must still succeed.
        EXPECT_TRUE(sample->save());
        // The inner query lists each record, column and change type that has more than one unsent
        // row; the outer count of those groups must be 0.
        ASSERT_EQ(m_file.queryInteger(
                      "SELECT COUNT(*) FROM (SELECT 1 FROM tblDataChangeLog WHERE ServerBatchID = "
                      "0 GROUP BY RecordUUID, ColumnName, ChangeType HAVING COUNT(*) > 1)"),
                  0);
    }
}

// What a change made while the log's rows are in flight leaves: the taken rows keep their batch
// and are stamped alone, the change waits unsent for the next batch.
TEST_F(ChangeLogTest, AChangeMadeWhileRowsAreInFlightIsLeftUnsentByTheStamp) {
    struct Case {
        const char* name;
        bool insertSent;  // the record's insert went out in an earlier batch
        std::function<void(Sample&)> change;
        const char* unsentAfterStamp;  // the rows the next batch carries
    };
    const Case cases[] = {
        {"the same column again", true, updateValue, "U:SampleValue"},
        {"a column of a record whose insert is in flight", false, updateValue, "U:SampleValue"},
        {"a delete of a record whose insert is in flight", false, deleteSample, "D:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sample = sampleWithUnsentRows(c.insertSent);
        const auto taken = takeChangeLogRows(m_file.handle(), QStringLiteral("batch-a"));
        ASSERT_TRUE(taken);
        // One row in each case: the value's update if the insert was sent before, otherwise the
        // insert itself.
        ASSERT_EQ(taken->size(), 1u);
        EXPECT_EQ(unsentRows(), 0);

        // Comes between the take and the stamp. An insert in flight must not absorb the update as
        // an unsent insert would, since its row has already been handed out and the new value
        // would be lost.
        c.change(*sample);
        ASSERT_TRUE(stampChangeLogRows(m_file.handle(), QStringLiteral("batch-a"), 41));

        // Looks the row up by the id the take returned, which proves that the stamp hit that very
        // row and not one written since.
        EXPECT_EQ(m_file.queryInteger(QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog WHERE "
                                                     "ServerBatchID = 41 AND DataChangeLogID = %1")
                                          .arg(taken->front().id)),
                  1);
        // Joins type and column, so a delete gives "D:" with nothing after the colon. In SQL,
        // joining a null gives null, which group_concat skips, so the column must be empty text
        // and not null.
        EXPECT_EQ(m_file.queryText("SELECT group_concat(ChangeType || ':' || ColumnName) FROM "
                                   "tblDataChangeLog WHERE ServerBatchID = 0 AND BatchUUID = ''"),
                  QLatin1String(c.unsentAfterStamp));
        // One row again: the change that waited. The row stamped 41 must not go out a second time.
        const auto next = takeChangeLogRows(m_file.handle(), QStringLiteral("batch-b"));
        ASSERT_TRUE(next);
        EXPECT_EQ(next->size(), 1u);
        ASSERT_TRUE(stampChangeLogRows(m_file.handle(), QStringLiteral("batch-b"), 42));
    }
}

// A batch that failed goes back unsent, merged with what was logged since, so that the next
// batch carries each change once.
TEST_F(ChangeLogTest, AFailedBatchComesBackUnsentWithEachChangeOnce) {
    struct Case {
        const char* name;
        bool insertSent;
        std::function<void(Sample&)> changeSince;
        const char* nextBatch;  // change types and columns of the next batch, in log order
    };
    // In the second case an in-flight and an unsent SampleValue update become one row. In the
    // third, the returned insert does not absorb the later update, so both go out. In the fourth,
    // insert and delete cancel out and nothing is left.
    const Case cases[] = {
        {"nothing changed since", true, [](Sample&) {}, "U:SampleKey,U:SampleValue"},
        {"a taken column changed again", true, updateValue, "U:SampleKey,U:SampleValue"},
        {"a taken insert, its record updated since", false, updateValue, "I:,U:SampleValue"},
        {"a taken insert, its record deleted since", false, deleteSample, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sample = sampleWithUnsentRows(c.insertSent, true);
        const auto taken = takeChangeLogRows(m_file.handle(), QStringLiteral("failed"));
        ASSERT_TRUE(taken);
        c.changeSince(*sample);
        ASSERT_TRUE(returnChangeLogRows(m_file.handle(), QStringLiteral("failed")));
        // Returning twice changes nothing more.
        ASSERT_TRUE(returnChangeLogRows(m_file.handle(), QStringLiteral("failed")));

        const auto next = takeChangeLogRows(m_file.handle(), QStringLiteral("next"));
        // Tests that the take succeeded, not that it found rows: in the last case it succeeds with
        // an empty list.
        ASSERT_TRUE(next);
        QStringList carried;
        for (const ChangeLogRow& row : *next) {
            carried << row.changeType + u':' + row.columnName;
        }
        EXPECT_EQ(carried.join(u','), QLatin1String(c.nextBatch));
        // Returned rows must lose the failed batch's text, or a late stamp for that batch could
        // still reach them.
        EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE BatchUUID = "
                                      "'failed'"),
                  0);
    }
}

// Rows left in flight by a job that never answered (the program ended mid-publish) go out with
// the next batch instead of waiting for a stamp that never comes.
TEST_F(ChangeLogTest, RowsLeftInFlightByAnEndedJobGoInTheNextBatch) {
    auto sample = sampleWithUnsentRows(false);
    ASSERT_TRUE(takeChangeLogRows(m_file.handle(), QStringLiteral("lost")));
    sample->setSampleValue(QStringLiteral("later"));
    EXPECT_TRUE(sample->save());

    const auto next = takeChangeLogRows(m_file.handle(), QStringLiteral("next"));
    ASSERT_TRUE(next);
    // The insert was in flight when the value changed, so the update got its own row. The next
    // take must gather both, with the insert ahead of the update to the record it creates.
    ASSERT_EQ(next->size(), 2u);
    EXPECT_EQ(next->at(0).changeType, QStringLiteral("I"));
    EXPECT_EQ(next->at(0).recordUUID, sample->key());
    EXPECT_EQ(next->at(1).changeType, QStringLiteral("U"));
    ASSERT_TRUE(stampChangeLogRows(m_file.handle(), QStringLiteral("next"), 7));
    // No row may keep another number, so the stamp for "next" also reached the row first taken as
    // "lost".
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <> 7"),
              0);
}

// Random updates, takes, stamps and returns against a model of what must wait: after every step
// the unsent rows are exactly the columns changed since they were last taken (or whose batch
// failed), and the in-flight rows exactly those of the batch under way; no change is lost or
// doubled.
TEST_F(ChangeLogTest, RandomBatchesNeverLoseOrDoubleAChange) {
    std::vector<SamplePtr> samples;
    for (int i = 0; i < 3; ++i) {
        samples.push_back(insertSample());
    }
    // With the inserts sent, every later change is logged as a "U" row, the one type that
    // keysWhere reads.
    markAllSent();
    using Key = std::pair<QString, QString>;  // record, column
    std::set<Key> waiting;
    std::set<Key> inFlight;
    bool batchUnderWay = false;
    // Reads the log into the same form as the model. A set would hide a doubled row, so each
    // insertion is checked for being new. EXPECT is used because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    const auto keysWhere = [this](const char* where) {
        std::set<Key> keys;
        Statement rows(m_file.handle(),
                       QStringLiteral("SELECT RecordUUID, ColumnName FROM tblDataChangeLog WHERE "
                                      "ChangeType = 'U' AND %1")
                           .arg(QLatin1String(where))
                           .toStdString());
        while (rows.step() == SQLITE_ROW) {
            EXPECT_TRUE(keys.emplace(rows.columnText(0), rows.columnText(1)).second)
                << "a change logged twice: " << where;
        }
        return keys;
    };
    srand(23);
    for (int step = 0; step < 300; ++step) {
        // 0 to 2 change a sample, 3 takes, 4 stamps and 5 returns. Without a batch under way, 4
        // and 5 do nothing and the step just compares again.
        const int operation = rand() % 6;
        if (operation < 3) {
            auto& sample = samples[static_cast<size_t>(rand() % 3)];
            const bool key = rand() % 2 == 0;
            if (key) {
                // The step number has not been used before for this column, so the save always has
                // a change to log.
                sample->setSampleKey(QString::number(step));
            } else {
                sample->setSampleValue(QString::number(step));
            }
            ASSERT_TRUE(sample->save());
            waiting.emplace(sample->key(),
                            key ? QStringLiteral("SampleKey") : QStringLiteral("SampleValue"));
        } else if (operation == 3) {
            // A take while a batch is under way stands for a job that never answered.
            ASSERT_TRUE(takeChangeLogRows(m_file.handle(), QStringLiteral("b%1").arg(step)));
            // With SampleKey waiting and SampleValue still in flight, the new batch holds both and
            // nothing waits. The clear below is needed because a moved-from set has no guaranteed
            // content.
            waiting.insert(inFlight.begin(), inFlight.end());
            inFlight = std::move(waiting);
            waiting.clear();
            // Set even when the take found nothing, so stamping or returning a batch without rows
            // must succeed too.
            batchUnderWay = true;
            m_lastBatch = QStringLiteral("b%1").arg(step);
        } else if (batchUnderWay && operation == 4) {
            ASSERT_TRUE(stampChangeLogRows(m_file.handle(), m_lastBatch, step + 100));
            inFlight.clear();
            batchUnderWay = false;
        } else if (batchUnderWay) {
            ASSERT_TRUE(returnChangeLogRows(m_file.handle(), m_lastBatch));
            // A column changed again during the flight is in both sets and becomes one entry, just
            // as the log must merge its two rows into one.
            waiting.insert(inFlight.begin(), inFlight.end());
            inFlight.clear();
            batchUnderWay = false;
        }
        ASSERT_EQ(keysWhere("ServerBatchID = 0 AND BatchUUID = ''"), waiting) << "step " << step;
        ASSERT_EQ(keysWhere("ServerBatchID = -1"), inFlight) << "step " << step;
    }
}

TEST(MasterChangeLog, KeepsNoDeleteGroupAndMergesUpdates) {
    tarvo::test::TestDatabase file;
    file.createTable(tables::master_tblDataChangeLog);
    for (int i = 0; i < 3; ++i) {
        writeChange(file.handle(), ChangeLogKind::Master, QStringLiteral("U"),
                    QStringLiteral("tblMasterSample"), QStringLiteral("k"),
                    QStringLiteral("SampleValue"), QString());
    }
    writeChange(file.handle(), ChangeLogKind::Master, QStringLiteral("D"),
                QStringLiteral("tblMasterSample"), QStringLiteral("k"), QString(),
                QStringLiteral("group"));
    // The three updates merge into one row and the delete adds its own; it does not remove the
    // record's unsent update.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), 2);
    EXPECT_EQ(file.queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE ChangeType='D'"),
              QString());
}

// A master record deleted, revived and deleted again meets its first, still unsent "D" on the
// unique index: the refusal is logged and the delete is written all the same.
TEST(MasterChangeLog, ASecondDeleteAfterARevivalIsWrittenAndLoggedOnce) {
    tarvo::test::TestDatabase file;
    file.createTables({&tables::master_tblDataChangeLog, &tables::tblMasterSample});
    MasterData master(QStringLiteral("user"));
    master.setDatabase(file.handle());
    master.setPublishedDate(QStringLiteral("03/01/2024"));
    auto sample = std::make_shared<MasterSample>();
    sample->setMasterSampleUUID(QStringLiteral("fixed"));
    ASSERT_TRUE(sample->insertIntoDatabase(master, false));
    file.execute("DELETE FROM tblDataChangeLog");  // the insert was sent long ago
    ASSERT_TRUE(sample->deleteFromDatabaseWithGroupUUID(QString()));
    // Deleting keeps the row and sets its DeletedFlag, so the record can be loaded into a new
    // object and revived by clearing the flag.
    auto revived = std::make_shared<MasterSample>();
    revived->loadFromPrimaryKey(QStringLiteral("fixed"), master);
    revived->setDeletedFlag(0);
    ASSERT_TRUE(revived->save());

    // Starts after the first delete and the revival, so the message found below comes from the
    // second delete.
    tarvo::test::LogCapture log;
    EXPECT_TRUE(revived->deleteFromDatabaseWithGroupUUID(QString()));
    // The record must be marked deleted again even though its log row was refused; the first "D",
    // still unsent, already carries the delete.
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblMasterSample"), 1);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType='D'"), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Error: UNIQUE constraint failed")));
    master.setDatabase(nullptr);
}

}  // namespace
}  // namespace kestrin
