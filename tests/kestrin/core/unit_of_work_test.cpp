// One unit of work on a real file: all of an action's writes kept together with their change
// events emitted once after commit, or none of them, with the records in memory put back as
// the file holds them.

#include "kestrin/core/unit_of_work.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/write_failure.h"
#include "kestrin_test/catalogue_tables.h"
#include "kestrin_test/records/sample.h"
#include "support/test_database.h"
#include "unit_of_work_test_events.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using test::UnitOfWorkTestEvents;

// Runs units of work on a real file and compares three things afterwards: the rows stored, the
// records in memory and the change events heard. The fixture sets up the tables, a trigger that
// can make one chosen update fail, and a listener that notes what it hears. A test first stores
// its records outside a unit, then changes them inside one and lets a block end destroy it,
// because rollback may happen as late as that. Some tests open a second connection to lock the
// file or alter its rows. Prepared statements have to be finalized before a connection is closed.
class UnitOfWorkTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSample, &tables::tblDataChangeLog});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        ASSERT_TRUE(m_production->insertIntoDatabase(m_file.handle(), true));
        // A write of the value "refused" fails inside SQLite, like a full disk would.
        m_file.execute(
            "CREATE TRIGGER refuse BEFORE UPDATE ON tblSample "
            "WHEN NEW.SampleValue = 'refused' BEGIN SELECT RAISE(ABORT, 'no'); END");
        // Notes the steps in the order they arrive and reads record A's value from the file during
        // the call, so a test can check what a listener finds when it is told of a change.
        m_connection = QObject::connect(
            &m_production->changes<UnitOfWorkTestEvents>(), &UnitOfWorkTestEvents::changed,
            [this](int step) {
                m_heard.push_back(step);
                m_valueWhenHeard =
                    m_file.queryText("SELECT SampleValue FROM tblSample WHERE SampleKey='A'");
            });
    }
    // The listener captures the fixture, so it is disconnected before the fixture goes. The
    // statements are finalized while the file is still open, as SQLite doesn't close a connection
    // that has unfinalized ones.
    void TearDown() override {
        QObject::disconnect(m_connection);
        m_production->finalizeAllStatements();
    }

    // Writes the row outside a unit, so it is the state that a later rollback has to return to.
    // The check is an EXPECT because the ASSERT macros can't be used in a function that returns a
    // value.
    SamplePtr inserted(const QString& key, const QString& value) {
        auto sample = std::make_shared<Sample>();
        sample->setSampleKey(key);
        sample->setSampleValue(value);
        EXPECT_TRUE(sample->insertIntoDatabase(*m_production, true));
        return sample;
    }
    qint64 rowCount() { return m_file.queryInteger("SELECT COUNT(*) FROM tblSample"); }

    // Declared before the production so that it is destroyed after it: the production works on
    // this file's handle.
    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
    QMetaObject::Connection m_connection;
    std::vector<int> m_heard;
    QString m_valueWhenHeard;
};

TEST_F(UnitOfWorkTest, CommitKeepsEveryWriteThenEmitsEachChangeOnce) {
    auto first = inserted("A", "one");
    auto second = inserted("B", "two");
    {
        UnitOfWork work(*m_production);
        first->setSampleValue(QStringLiteral("changed"));
        EXPECT_TRUE(work.save(first));
        EXPECT_TRUE(work.softDelete(second, QStringLiteral("group")));
        auto added = std::make_shared<Sample>();
        added->setSampleKey(QStringLiteral("C"));
        EXPECT_TRUE(work.insert(added));
        // The same event with the same step is asked for twice, then once with another step. The
        // listener hears 1, 2 and not 1, 1, 2: equal requests are merged and the order of the
        // first ones is kept.
        work.emitAfterCommit(&UnitOfWorkTestEvents::changed, 1);
        work.emitAfterCommit(&UnitOfWorkTestEvents::changed, 1);
        work.emitAfterCommit(&UnitOfWorkTestEvents::changed, 2);
        EXPECT_TRUE(m_heard.empty());
        EXPECT_TRUE(work.commit());
        // Committing again answers true but emits nothing more, as the list of heard steps below
        // shows.
        EXPECT_TRUE(work.commit());
    }
    EXPECT_EQ(m_heard, (std::vector<int>{1, 2}));
    // Observers read the file as committed.
    EXPECT_EQ(m_valueWhenHeard, QStringLiteral("changed"));
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSample WHERE DeletedFlag=1"), 1);
    // A soft delete flags the row and leaves it in the table, so A, the flagged B and the new C
    // make three.
    EXPECT_EQ(rowCount(), 3);
}

TEST_F(UnitOfWorkTest, AFailedWriteUndoesTheWholeActionInFileAndMemory) {
    auto first = inserted("A", "one");
    auto second = inserted("B", "two");
    auto third = inserted("C", "three");
    bool restored = false;
    auto added = std::make_shared<Sample>();
    added->setSampleKey(QStringLiteral("D"));
    {
        UnitOfWork work(*m_production);
        // The callback captures `restored` by reference, so the flag is declared outside the block
        // to outlive the unit.
        work.onRollback([&] { restored = true; });
        first->setSampleValue(QStringLiteral("changed"));
        EXPECT_TRUE(work.save(first));
        EXPECT_TRUE(work.insert(added));
        EXPECT_TRUE(work.softDelete(second));
        third->setSampleValue(QStringLiteral("refused"));
        // RAISE(ABORT) cancels just this one statement and leaves the transaction open. The three
        // writes before it are still pending, so undoing them falls to the unit.
        EXPECT_FALSE(work.save(third));
        // Once doomed, later writes are not tried.
        first->setSampleValue(QStringLiteral("later"));
        // The trigger would let "later" through, so the refusal comes from the unit and not from
        // SQLite.
        EXPECT_FALSE(work.save(first));
        work.emitAfterCommit(&UnitOfWorkTestEvents::changed, 1);
        EXPECT_FALSE(work.commit());
    }
    EXPECT_TRUE(restored);
    EXPECT_TRUE(m_heard.empty());
    EXPECT_EQ(rowCount(), 3);
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSample WHERE DeletedFlag=1"), 0);
    // The record held "changed" when it was saved and "later" after that; it goes back to the
    // value stored before the unit, not to the last one saved in it.
    EXPECT_EQ(first->sampleValue(), QStringLiteral("one"));
    EXPECT_FALSE(first->isDirty());
    EXPECT_EQ(second->deletedFlag(), 0);
    // This value never reached the file, yet the record that failed is put back like those whose
    // writes had succeeded.
    EXPECT_EQ(third->sampleValue(), QStringLiteral("three"));
    // The inserted record has no row: it gives its new key back and keeps what it was given.
    EXPECT_TRUE(added->key().isEmpty());
    EXPECT_EQ(added->sampleKey(), QStringLiteral("D"));
}

// A file that can't grow (a full disk, as SQLite's page limit makes it) refuses the insert; the
// action's cause is SQLite's own message until the next action begins.
TEST_F(UnitOfWorkTest, AFullFileGivesTheCauseOfTheFailedActionUntilTheNextBegins) {
    auto first = inserted("A", "one");
    // With the limit set to the present number of pages, a write succeeds as long as it fits into
    // pages the file already has.
    m_file.execute(
        QStringLiteral("PRAGMA max_page_count = %1").arg(m_file.queryInteger("PRAGMA page_count")));
    {
        UnitOfWork work(*m_production);
        auto large = std::make_shared<Sample>();
        large->setSampleKey(QStringLiteral("L"));
        // Far too long for the room left in the existing pages, so the insert needs new ones and
        // runs into the limit.
        large->setSampleValue(QString(20000, u'x'));
        EXPECT_FALSE(work.insert(large));
        EXPECT_FALSE(work.commit());
    }
    EXPECT_EQ(writeFailureCause(), QStringLiteral("database or disk is full"));
    EXPECT_EQ(rowCount(), 1);
    {
        UnitOfWork work(*m_production);
        // "two" is as long as "one", so the row needs no more room than before and can be saved
        // although the page limit still holds.
        first->setSampleValue(QStringLiteral("two"));
        EXPECT_TRUE(work.save(first));
        EXPECT_TRUE(work.commit());
    }
    EXPECT_EQ(writeFailureCause(), QString());
    {
        UnitOfWork work(*m_production);
        first->setSampleValue(QStringLiteral("refused"));
        EXPECT_FALSE(work.save(first));
        EXPECT_FALSE(work.commit());
    }
    // The text given to RAISE in the trigger, which shows that the cause is SQLite's message for
    // this failure and not the earlier one about the full disk.
    EXPECT_EQ(writeFailureCause(), QStringLiteral("no"));
}

TEST_F(UnitOfWorkTest, AnUncommittedUnitIsRolledBackWhenItGoesAway) {
    auto first = inserted("A", "one");
    {
        UnitOfWork work(*m_production);
        first->setSampleValue(QStringLiteral("changed"));
        EXPECT_TRUE(work.save(first));
        // The save has succeeded and an event is waiting, but no commit follows. Leaving the block
        // has to undo the row, put the record back and drop the event.
        work.emitAfterCommit(&UnitOfWorkTestEvents::changed, 1);
    }
    EXPECT_TRUE(m_heard.empty());
    EXPECT_EQ(m_file.queryText("SELECT SampleValue FROM tblSample"), QStringLiteral("one"));
    EXPECT_EQ(first->sampleValue(), QStringLiteral("one"));
}

// Another connection on the file either removes the row or holds the file locked while the unit
// writes (and still while it reads the record again); either way the save is not kept and the
// record is put back as the file held it.
struct OtherConnectionCase {
    const char* name;
    // Run on the second connection before the unit starts. The DELETE commits by itself, while
    // BEGIN EXCLUSIVE keeps its lock until the test sends COMMIT.
    const char* statements;
    const char* storedAfterwards;
};

// Adds the parameter to the same fixture, so the tables, trigger and listener are set up anew for
// each case.
class UnitOfWorkOtherConnectionTest : public UnitOfWorkTest,
                                      public ::testing::WithParamInterface<OtherConnectionCase> {};

TEST_P(UnitOfWorkOtherConnectionTest, ASaveThatChangesNoRowIsNotKeptAndTheRecordIsPutBack) {
    auto sample = inserted("A", "one");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.path().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, GetParam().statements, nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock is released later by this same thread, so a longer wait could never succeed and
    // would only slow the test down; 50 is in milliseconds.
    sqlite3_busy_timeout(m_file.handle(), 50);

    // Edited before the unit exists: a copy of the value taken when the unit begins would already
    // say "changed" and could not serve to put the record back.
    sample->setSampleValue(QStringLiteral("changed"));
    {
        UnitOfWork work(*m_production);
        // With the row removed, the UPDATE matches nothing, which SQLite itself reports as
        // success, so save has to treat zero changed rows as a failure. With the file locked,
        // SQLite refuses the work once the timeout has passed.
        EXPECT_FALSE(work.save(sample));
        work.emitAfterCommit(&UnitOfWorkTestEvents::changed, 1);
        EXPECT_FALSE(work.commit());
    }
    EXPECT_TRUE(m_heard.empty());
    EXPECT_EQ(sample->sampleValue(), QStringLiteral("one"));
    EXPECT_FALSE(sample->isDirty());

    // Frees the locked file so that the query below can read it. In the other case no transaction
    // is open and the statement merely fails, which is why its result is not checked.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(m_file.queryText("SELECT group_concat(SampleValue) FROM tblSample"),
              QString::fromLatin1(GetParam().storedAfterwards));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitOfWorkOtherConnectionTest,
    ::testing::Values(OtherConnectionCase{"RowRemoved", "DELETE FROM tblSample", ""},
                      OtherConnectionCase{"FileLocked", "BEGIN EXCLUSIVE", "one"}),
    [](const ::testing::TestParamInfo<OtherConnectionCase>& param) {
        // Becomes the last part of the test's name, where GoogleTest takes only letters, digits
        // and underscores.
        return std::string(param.param.name);
    });

TEST_F(UnitOfWorkTest, AUnitWhoseTransactionCouldNotBeginWritesNothing) {
    auto first = inserted("A", "one");
    auto second = inserted("B", "two");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.path().toUtf8().constData(), &other), SQLITE_OK);
    // Takes the write lock while readers may still come in. A unit that put off its own lock until
    // its first write would begin without trouble here, and the first save below would then
    // succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(m_file.handle(), 50);
    {
        UnitOfWork work(*m_production);
        // The file frees after the unit began, and is taken again between its two writes: row by
        // row, the first would be kept without the second.
        ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        first->setSampleValue(QStringLiteral("changed"));
        // The file is free at this moment, so the write could have gone through by itself; it is
        // refused because the unit never got its transaction.
        EXPECT_FALSE(work.save(first));
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        second->setSampleValue(QStringLiteral("changed"));
        EXPECT_FALSE(work.save(second));
        EXPECT_FALSE(work.commit());
    }
    // Ends the exclusive lock, without which the stored values could not be read through the
    // fixture's connection.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(writeFailureCause(), QStringLiteral("database is locked"));
    EXPECT_EQ(m_file.queryText("SELECT group_concat(SampleValue) FROM tblSample"),
              QStringLiteral("one,two"));
    EXPECT_EQ(first->sampleValue(), QStringLiteral("one"));
    EXPECT_EQ(second->sampleValue(), QStringLiteral("two"));
}

TEST_F(UnitOfWorkTest, AReadOnlyFileKeepsNothingAndSaysSo) {
    auto first = inserted("A", "one");
    const QString path = m_file.path();
    // A statement left prepared would make SQLite answer the close below with SQLITE_BUSY.
    m_production->finalizeAllStatements();
    ASSERT_EQ(m_file.close(), SQLITE_OK);
    sqlite3* readOnly = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &readOnly, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    auto production = Production::placeholderWithDatabase(readOnly);
    // Loaded through the read-only production, so this is a record of its own; `first` just
    // supplies the key.
    auto sample = loadRecord<Sample>(*production, first->key());
    {
        UnitOfWork work(*production);
        sample->setSampleValue(QStringLiteral("changed"));
        EXPECT_FALSE(work.save(sample));
        work.emitAfterCommit(&UnitOfWorkTestEvents::changed, 1);
        EXPECT_FALSE(work.commit());
    }
    EXPECT_TRUE(m_heard.empty());
    EXPECT_EQ(sample->sampleValue(), QStringLiteral("one"));
    production->finalizeAllStatements();
    sqlite3_close(readOnly);
}

}  // namespace
}  // namespace kestrin
