// The record pattern on real files: dirty flags, save, insert, soft delete, change logging of
// published productions, stored date forms and failed writes.

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin_test/catalogue_tables.h"
#include "kestrin_test/records/master_sample.h"
#include "kestrin_test/records/sample.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace kestrin {
namespace {

// The tests run against a real database file that holds one production, unpublished until
// publish() is called, because logging depends on that state. Samples are inserted through the
// production, changed through their setters, and saved or soft deleted. The results are then read
// twice: from the objects, and from the file by plain SQL or changeLog(). Triggers that raise
// ABORT stand in for failing writes, so a test can make one table refuse a write and drop the
// trigger later to see whether the record recovers.
class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file.createTables(
            {&tables::tblProduction, &tables::tblSample, &tables::tblDataChangeLog});
        m_production = Production::placeholderWithDatabase(m_file.handle());
        m_production->setTitle(QStringLiteral("Test"));
        // The true asks for a new key, as this production has none yet; false would keep the key
        // already set.
        EXPECT_TRUE(m_production->insertIntoDatabase(m_file.handle(), true));
    }
    // The production's prepared statements must go before m_file is destroyed, as SQLite does not
    // fully close a connection that still has some.
    void TearDown() override { m_production->finalizeAllStatements(); }

    // From here on, writes to this production's records are logged. The save that sets the date
    // adds no log row itself.
    void publish() {
        m_production->setPublishedDate(QStringLiteral("03/01/2024"));
        EXPECT_TRUE(m_production->save());
    }
    // Returns a clean record with a generated key. After publish() the insert is logged too, so
    // tests that count log rows take their starting count after this call.
    SamplePtr insertedSample(const QString& key, const QString& value) {
        auto sample = std::make_shared<Sample>();
        sample->setSampleKey(key);
        sample->setSampleValue(value);
        sample->setProductionUUID(m_production->productionUUID());
        EXPECT_TRUE(sample->insertIntoDatabase(*m_production, true));
        return sample;
    }
    // Gives one text for each log row, in log order. An update has no delete group, and trimmed()
    // removes the blank left at its end: "U tblSample SampleKey". A delete has no column name, so
    // two blanks stand before its group: "D tblSample  group-1".
    QStringList changeLog() {
        QStringList rows;
        Statement statement(m_file.handle(),
                            "SELECT ChangeType, TableName, ColumnName, DeleteGroupUUID FROM "
                            "tblDataChangeLog ORDER BY DataChangeLogID");
        while (statement.step() == SQLITE_ROW) {
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(statement.columnText(0), statement.columnText(1),
                             statement.columnText(2), statement.columnText(3))
                        .trimmed();
        }
        return rows;
    }

    // Members are destroyed in reverse order, so the production goes before the file whose handle
    // it uses.
    tarvo::test::TestDatabase m_file;
    std::unique_ptr<Production> m_production;
};

TEST_F(RecordTest, EqualValueStaysCleanAndChangedBackStaysDirty) {
    auto sample = insertedSample("Key", "Value");
    ASSERT_FALSE(sample->isDirty());
    // Both setters get the value the record already holds, and such a call leaves the flags alone.
    sample->setSampleValue(QStringLiteral("Value"));
    sample->setDeletedFlag(0);
    EXPECT_FALSE(sample->isDirty());

    // A setter compares with the current value, not the stored one. "Other" marks the column
    // dirty, and setting "Value" again does not clear the mark.
    sample->setSampleValue(QStringLiteral("Other"));
    sample->setSampleValue(QStringLiteral("Value"));
    EXPECT_TRUE(sample->isDirty());
    EXPECT_TRUE(sample->sampleValueIsDirty());
    EXPECT_FALSE(sample->sampleKeyIsDirty());
}

TEST_F(RecordTest, CleanSaveAndKeyOnlySaveWriteNothing) {
    auto sample = insertedSample("Key", "Value");
    // sqlite3_total_changes counts the rows changed on this connection since it was opened, so an
    // equal count shows that nothing was written, the log included.
    const int changesBefore = sqlite3_total_changes(m_file.handle());
    EXPECT_TRUE(sample->save());
    EXPECT_EQ(sqlite3_total_changes(m_file.handle()), changesBefore);

    // The key identifies the row and is not a column that save writes. A save with only the key
    // changed succeeds, writes nothing and leaves the record clean.
    sample->setSampleUUID(QStringLiteral("another-key"));
    EXPECT_TRUE(sample->save());
    EXPECT_EQ(sqlite3_total_changes(m_file.handle()), changesBefore);
    EXPECT_FALSE(sample->isDirty());
}

TEST_F(RecordTest, UnpublishedSavesLogNothingPublishedLogOneUpdatePerColumnInOrder) {
    auto sample = insertedSample("Key", "Value");
    sample->setSampleValue(QStringLiteral("Changed"));
    EXPECT_TRUE(sample->save());
    EXPECT_TRUE(changeLog().isEmpty());

    publish();
    // The value is set before the key, yet SampleKey is logged first: log rows follow the table's
    // column order (3 before 4), not the order of the setter calls.
    sample->setSampleValue(QStringLiteral("Again"));
    sample->setSampleKey(QStringLiteral("Renamed"));
    EXPECT_TRUE(sample->save());
    EXPECT_EQ(changeLog(), QStringList({"U tblSample SampleKey", "U tblSample SampleValue"}));

    // loadRecord gives a separate object here, so these values come from the file and not from the
    // record just saved.
    auto reloaded = loadRecord<Sample>(*m_production, sample->key());
    EXPECT_EQ(reloaded->sampleKey(), QStringLiteral("Renamed"));
    EXPECT_EQ(reloaded->sampleValue(), QStringLiteral("Again"));
    EXPECT_FALSE(reloaded->isDirty());
}

TEST_F(RecordTest, InsertGivesLowerCaseKeyOrKeepsFixedKey) {
    auto generated = insertedSample("A", "1");
    // A UUID in text form has 32 hexadecimal digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(generated->key().size(), 36);
    EXPECT_EQ(generated->key(), generated->key().toLower());

    auto fixed = std::make_shared<Sample>();
    // With false as the second argument the insert uses the key set here and generates none.
    fixed->setSampleUUID(QStringLiteral("5f489ad8-8407-4097-a484-a4bfc4051019"));
    EXPECT_TRUE(fixed->insertIntoDatabase(*m_production, false));
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSample WHERE "
                                  "SampleUUID='5f489ad8-8407-4097-a484-a4bfc4051019'"),
              1);
}

TEST_F(RecordTest, SoftDeleteMarksRowAndLogsDeleteGroupWhenPublished) {
    publish();
    auto sample = insertedSample("Key", "Value");
    // The insert is sent: from here on the record's changes are logged on their own.
    m_file.execute("UPDATE tblDataChangeLog SET ServerBatchID = 7, BatchUUID = 'batch'");
    EXPECT_TRUE(sample->deleteFromDatabaseWithGroupUUID(QStringLiteral("group-1")));
    // The object says what the row says, without a change of its own to save.
    EXPECT_EQ(sample->deletedFlag(), 1);
    EXPECT_FALSE(sample->isDirty());
    EXPECT_EQ(m_file.queryInteger("SELECT DeletedFlag FROM tblSample"), 1);
    // The column name of a delete row is empty, which leaves two blanks before the group.
    EXPECT_EQ(changeLog().last(), QStringLiteral("D tblSample  group-1"));

    // Deleting a record that is already deleted succeeds but adds no second log row for the group.
    EXPECT_TRUE(sample->deleteFromDatabaseWithGroupUUID(QStringLiteral("group-1")));
    EXPECT_EQ(changeLog().count(QStringLiteral("D tblSample  group-1")), 1);
}

TEST_F(RecordTest, DatesAreStoredInSavedFormAndReadBack) {
    auto sample = std::make_shared<Sample>();
    // Setters take month/day/year, while the file stores year first with a time of midnight:
    // 03/14/2021 becomes 2021-03-14 00:00:00.
    EXPECT_TRUE(sample->setStartDate(QStringLiteral("03/14/2021")));
    EXPECT_TRUE(sample->setCallTime(QStringLiteral("07:30:00")));
    ASSERT_TRUE(sample->insertIntoDatabase(*m_production, true));
    EXPECT_EQ(m_file.queryText("SELECT StartDate FROM tblSample"),
              QStringLiteral("2021-03-14 00:00:00"));
    // ArrivedAt was never set, and a missing date is stored as this fixed text rather than as
    // NULL. Reading turns it back into an empty string, as the reloaded record shows below.
    EXPECT_EQ(m_file.queryText("SELECT ArrivedAt FROM tblSample"),
              QStringLiteral("0001-01-01 00:00:00"));

    auto reloaded = loadRecord<Sample>(*m_production, sample->key());
    EXPECT_EQ(reloaded->startDate(), QStringLiteral("03/14/2021"));
    EXPECT_EQ(reloaded->callTime(), QStringLiteral("07:30:00"));
    EXPECT_EQ(reloaded->arrivedAt(), QString());
}

// A text that is not a value of its date or time column is refused and the old value stays,
// so nothing is ever stored as NULL by accident.
TEST_F(RecordTest, UnreadableDatesAndTimesAreRefusedAndTheOldValueStays) {
    auto sample = std::make_shared<Sample>();
    // These two values are the ones the refused texts must not replace. Inserting the record also
    // clears its flags, so any dirty flag seen later would come from a refused setter.
    ASSERT_TRUE(sample->setCallTime(QStringLiteral("07:30:00")));
    ASSERT_TRUE(sample->setStartDate(QStringLiteral("03/14/2021")));
    ASSERT_TRUE(sample->insertIntoDatabase(*m_production, true));

    // Pointers to member functions let one loop run the same check over setters of different
    // columns.
    struct Case {
        bool (Sample::*setter)(const QString&);
        const QString& (Sample::*getter)() const;
        const char* text;
    };
    // The refused texts are an hour out of range, a time without seconds, a word, a month and day
    // out of range, a date with the year first, and a date alone for ArrivedAt.
    const Case refused[] = {
        {&Sample::setCallTime, &Sample::callTime, "25:30:00"},
        {&Sample::setCallTime, &Sample::callTime, "7:30"},
        {&Sample::setCallTime, &Sample::callTime, "noon"},
        {&Sample::setStartDate, &Sample::startDate, "13/45/2026"},
        {&Sample::setStartDate, &Sample::startDate, "2026-03-01"},
        {&Sample::setArrivedAt, &Sample::arrivedAt, "03/14/2021"},
    };
    for (const Case& entry : refused) {
        // This has to be a copy. The getter returns a reference to the record's own text, and a
        // kept reference would compare the field with itself.
        const QString before = (sample.get()->*entry.getter)();
        EXPECT_FALSE((sample.get()->*entry.setter)(QString::fromLatin1(entry.text))) << entry.text;
        EXPECT_EQ((sample.get()->*entry.getter)(), before) << entry.text;
    }
    // A refused text leaves no dirty flag, so the save that follows has nothing to write and still
    // returns true.
    EXPECT_FALSE(sample->isDirty());
    EXPECT_TRUE(sample->save());
    EXPECT_EQ(loadRecord<Sample>(*m_production, sample->key())->callTime(),
              QStringLiteral("07:30:00"));
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSample WHERE CallTime IS NULL OR "
                                  "StartDate IS NULL"),
              0);

    // The empty text is "none", and a proper value is taken.
    EXPECT_TRUE(sample->setCallTime(QString()));
    EXPECT_TRUE(sample->setStartDate(QStringLiteral("12/31/2026")));
    EXPECT_TRUE(sample->save());
    EXPECT_EQ(m_file.queryText("SELECT StartDate FROM tblSample"),
              QStringLiteral("2026-12-31 00:00:00"));
}

// A soft delete through the record object marks it deleted in memory too, so a finder whose query
// does not filter the flag does not hand the cached object out again.
TEST_F(RecordTest, SoftDeletedRecordIsNotHandedOutByAFinderThatDoesNotFilterTheFlag) {
    auto sample = insertedSample("Key", "Value");
    // This registers the record with the production, so the finder below meets the same object
    // whose flag the delete has set.
    addInsertedRecord(*m_production, sample);
    ASSERT_TRUE(sample->deleteFromDatabaseWithGroupUUID(QString()));
    RecordList<Sample> found;
    // The query has no condition on DeletedFlag, so SQL does return the key. Leaving the record
    // out is the work of retainRecords.
    retainRecords(*m_production, found,
                  Query::built(QStringLiteral("SELECT SampleUUID FROM tblSample")));
    EXPECT_TRUE(found.empty());
    // The list is released even though it is empty, to keep each retain paired with a release.
    releaseRecords(*m_production, found, false);
}

// A failed insert reports it and takes back the key it made, so nothing links children to a row
// that does not exist.
TEST_F(RecordTest, FailedInsertReportsItAndLeavesNoKeyForChildren) {
    m_file.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblSample BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    auto sample = std::make_shared<Sample>();
    sample->setSampleKey(QStringLiteral("Key"));
    // The insert fails in the trigger. The generated key is then cleared, while the dirty flag
    // stays, so the same object can be inserted again without setting its values anew.
    EXPECT_FALSE(sample->insertIntoDatabase(*m_production, true));
    EXPECT_TRUE(sample->sampleUUID().isEmpty());
    EXPECT_TRUE(sample->isDirty());

    m_file.execute("DROP TRIGGER refuse");
    // The second attempt generates a key again and, as it succeeds, clears the flags.
    EXPECT_TRUE(sample->insertIntoDatabase(*m_production, true));
    EXPECT_EQ(sample->sampleUUID().size(), 36);
    EXPECT_FALSE(sample->isDirty());
}

// Fields that are not columns: working state of the object, never written nor dirty.
TEST_F(RecordTest, FieldsThatAreNotColumnsAreNeverStoredNorDirty) {
    auto sample = insertedSample("Key", "Value");
    sample->setIsSelected(true);
    sample->setCodesOfDay({QStringLiteral("W"), QStringLiteral("H")});
    EXPECT_FALSE(sample->isDirty());
    EXPECT_TRUE(sample->save());
    auto reloaded = loadRecord<Sample>(*m_production, sample->key());
    // A freshly loaded record has the defaults of these fields, because the file holds nothing
    // about them. The saved object keeps its own, as the last check shows.
    EXPECT_FALSE(reloaded->isSelected());
    EXPECT_TRUE(reloaded->codesOfDay().isEmpty());
    EXPECT_EQ(sample->codesOfDay(), QStringList({QStringLiteral("W"), QStringLiteral("H")}));
}

TEST_F(RecordTest, FailedSaveAloneIsLoggedAndPutsTheRecordBackAsTheFileHoldsIt) {
    publish();
    auto sample = insertedSample("Key", "Value");
    // The insert in a published production is logged, so the count is taken after it. Only rows
    // added by the failed save would then change it.
    const qsizetype loggedBefore = changeLog().size();
    m_file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblSample BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    sample->setSampleValue(QStringLiteral("Lost?"));
    EXPECT_FALSE(sample->save());
    // The failed save drops the change and restores the stored "Value", so the caller cannot
    // simply call save again: the new value must be set once more, as is done below.
    EXPECT_FALSE(sample->isDirty());
    EXPECT_EQ(sample->sampleValue(), QStringLiteral("Value"));
    EXPECT_EQ(changeLog().size(), loggedBefore);

    m_file.execute("DROP TRIGGER refuse");
    sample->setSampleValue(QStringLiteral("Kept"));
    EXPECT_TRUE(sample->save());
    EXPECT_FALSE(sample->isDirty());
    EXPECT_EQ(m_file.queryText("SELECT SampleValue FROM tblSample"), QStringLiteral("Kept"));
}

// Every write of a published file and its change-log rows are kept together: when the log row
// cannot be written, the row and the record in memory stay as they were.
class RecordChangeLogRefusedTest : public RecordTest {
protected:
    // The order matters. Publishing comes before the insert so that the insert is logged, and the
    // trigger comes last because that insert needs to write its log row.
    void SetUp() override {
        RecordTest::SetUp();
        publish();
        m_sample = insertedSample("Key", "Value");
        // With the insert marked as sent, later changes of the sample need log rows of their own,
        // and those are what the trigger refuses. Without this the pending insert could stand for
        // them.
        m_file.execute("UPDATE tblDataChangeLog SET ServerBatchID = 7, BatchUUID = 'sent'");
        m_file.execute(
            "CREATE TRIGGER refuseLog BEFORE INSERT ON tblDataChangeLog BEGIN SELECT "
            "RAISE(ABORT, 'log refused'); END");
        // The count is taken once the setup is complete, so the tests can compare with it
        // directly.
        m_logged = m_file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog");
    }
    qint64 logged() { return m_file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"); }

    SamplePtr m_sample;
    qint64 m_logged = 0;
};

TEST_F(RecordChangeLogRefusedTest, ASaveIsNotKeptInFileNorMemory) {
    // Two columns are changed so that the test would notice a save that undoes only part of its
    // work.
    m_sample->setSampleKey(QStringLiteral("Renamed"));
    m_sample->setSampleValue(QStringLiteral("Changed"));
    EXPECT_FALSE(m_sample->save());
    // The update of tblSample is not refused by the trigger; only the log row is. Finding
    // "Key/Value" therefore shows that the row's update was undone along with it.
    EXPECT_EQ(m_file.queryText("SELECT SampleKey || '/' || SampleValue FROM tblSample"),
              QStringLiteral("Key/Value"));
    EXPECT_EQ(m_sample->sampleKey(), QStringLiteral("Key"));
    EXPECT_EQ(m_sample->sampleValue(), QStringLiteral("Value"));
    EXPECT_FALSE(m_sample->isDirty());
    EXPECT_EQ(logged(), m_logged);
}

TEST_F(RecordChangeLogRefusedTest, AnInsertAndASoftDeleteAreNotKept) {
    auto added = std::make_shared<Sample>();
    added->setSampleKey(QStringLiteral("New"));
    // The new row is undone together with its log row, which leaves only the sample from SetUp,
    // and the generated key is taken back.
    EXPECT_FALSE(added->insertIntoDatabase(*m_production, true));
    EXPECT_TRUE(added->key().isEmpty());
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSample"), 1);

    // The flag must stay 0 in both places. If memory said 1 while the file said 0, finders would
    // leave out a record that still exists.
    EXPECT_FALSE(m_sample->deleteFromDatabaseWithGroupUUID(QStringLiteral("group")));
    EXPECT_EQ(m_sample->deletedFlag(), 0);
    EXPECT_EQ(m_file.queryInteger("SELECT DeletedFlag FROM tblSample"), 0);
    EXPECT_EQ(logged(), m_logged);
}

TEST_F(RecordChangeLogRefusedTest, TheProductionRowIsNotKept) {
    // The production's own row follows the same rule as its samples: without a log row the new
    // title is not kept in the file.
    m_production->setTitle(QStringLiteral("Renamed"));
    EXPECT_FALSE(m_production->save());
    EXPECT_EQ(m_file.queryText("SELECT Title FROM tblProduction"), QStringLiteral("Test"));
    EXPECT_EQ(logged(), m_logged);
}

TEST_F(RecordChangeLogRefusedTest, InsideAUnitOfWorkTheWholeActionGoesBack) {
    // The general trigger would refuse the log row of the insert below, so it is dropped first and
    // replaced by a narrower one.
    m_file.execute("DROP TRIGGER refuseLog");
    auto other = insertedSample("Other", "Two");
    // This trigger refuses log rows only for the key of m_sample. The save of the other record
    // then succeeds and the one after it fails, which is the case the test needs.
    m_file.execute(QStringLiteral("CREATE TRIGGER refuseLog BEFORE INSERT ON tblDataChangeLog "
                                  "WHEN NEW.RecordUUID = '%1' BEGIN SELECT RAISE(ABORT, 'log "
                                  "refused'); END")
                       .arg(m_sample->key()));
    m_logged = logged();
    {
        // The inner block ends the unit of work before the file and the records are checked.
        UnitOfWork work(*m_production);
        other->setSampleValue(QStringLiteral("Changed too"));
        EXPECT_TRUE(work.save(other));
        m_sample->setSampleValue(QStringLiteral("Changed"));
        EXPECT_FALSE(work.save(m_sample));
        // One failed save makes the whole unit fail. The commit returns false, and the change to
        // the other record, whose own save returned true, is undone too.
        EXPECT_FALSE(work.commit());
    }
    // The inner query sorts by SampleKey, so "Key" gives "Value" and "Other" gives "Two", joined
    // as "Value/Two".
    EXPECT_EQ(m_file.queryText("SELECT group_concat(SampleValue, '/') FROM (SELECT SampleValue "
                               "FROM tblSample ORDER BY SampleKey)"),
              QStringLiteral("Value/Two"));
    EXPECT_EQ(m_sample->sampleValue(), QStringLiteral("Value"));
    // The rollback reaches the objects as well: the other record gives up "Changed too" although
    // its save had succeeded.
    EXPECT_EQ(other->sampleValue(), QStringLiteral("Two"));
    EXPECT_EQ(logged(), m_logged);
}

TEST_F(RecordTest, AWriteThatFindsNoRowFailsAndIsNotKept) {
    publish();
    auto sample = insertedSample("Key", "Value");
    const qsizetype loggedBefore = changeLog().size();
    // Another connection on the file removes the rows behind the records' back.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.path().toUtf8().constData(), &other), SQLITE_OK);
    // Rows deleted through a second connection leave the records in memory unaware that they are
    // gone.
    ASSERT_EQ(sqlite3_exec(other, "DELETE FROM tblSample; DELETE FROM tblProduction", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    sample->setSampleValue(QStringLiteral("Lost?"));
    // SQLite does not report an error for an UPDATE that matches no row, so the write has to
    // notice by itself that it reached none.
    EXPECT_FALSE(sample->save());
    // No row to read again: the record takes back the values it held before the change.
    EXPECT_FALSE(sample->sampleValueIsDirty());
    EXPECT_EQ(sample->sampleValue(), QStringLiteral("Value"));
    EXPECT_FALSE(sample->deleteFromDatabaseWithGroupUUID(QStringLiteral("group")));
    EXPECT_EQ(sample->deletedFlag(), 0);
    m_production->setTitle(QStringLiteral("Renamed"));
    EXPECT_FALSE(m_production->save());
    // The production keeps its change and stays dirty, while the sample above went back to its
    // former value.
    EXPECT_TRUE(m_production->isDirty());
    EXPECT_EQ(changeLog().size(), loggedBefore);
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSample"), 0);
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblProduction"), 0);
}

// A record that was never loaded or inserted has no file to take values back from, so a failed
// save keeps the change and its flag.
TEST(RecordWithoutDatabase, SaveKeepsTheChangeDirty) {
    Sample sample;
    sample.setSampleValue(QStringLiteral("Unsaved"));
    EXPECT_FALSE(sample.save());
    EXPECT_TRUE(sample.sampleValueIsDirty());
}

TEST_F(RecordTest, InsertIntoReadOnlyFileKeepsFlagsAndLogsNothing) {
    // Publishing has to go through the writable connection, before the read-only one loads the
    // row.
    publish();
    sqlite3* readOnly = nullptr;
    const QByteArray path = m_file.path().toUtf8();
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &readOnly, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    // This second production works on the read-only handle. Being published, it would log the
    // insert if that were possible.
    auto production = Production::openWithDatabase(readOnly);
    ASSERT_TRUE(production->isPublished());
    auto sample = std::make_shared<Sample>();
    sample->setSampleKey(QStringLiteral("Key"));
    EXPECT_FALSE(sample->insertIntoDatabase(*production, true));
    EXPECT_TRUE(sample->isDirty());
    EXPECT_TRUE(sample->sampleUUID().isEmpty());
    // The count is read through the writable connection to the same file.
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSample"), 0);
    // TearDown deals only with m_production, so this one closes its own connection.
    EXPECT_EQ(production->closeDatabase(), SQLITE_OK);
}

// Each text a record reads from the file is the one stored, plain or not, empty or long, whatever
// the row read before it held and in whatever order the texts are asked for.
TEST_F(RecordTest, EachTextReadFromTheFileIsTheStoredOneWheneverItIsAskedFor) {
    // The sentence with its blank has 21 characters, so the text has 4200; left(7) of it is "He
    // cros".
    const QString longText = QStringLiteral("He crosses the room. ").repeated(200);
    // Each row differs sharply from the one before it: an empty text follows a filled one and a
    // long text an empty one, so a leftover from an earlier read would show.
    const struct {
        QString key;
        QString value;
    } rows[] = {{QStringLiteral("Plain"), QStringLiteral("Value")},
                {QStringLiteral("Ünïcödé — 東京"), QString()},
                {QString(), QStringLiteral("Ünïcödé — 東京")},
                {longText, longText.left(7)}};
    // Each row is loaded twice, because the order of the getters must not matter: once the value
    // is asked for first, once the key.
    for (const auto& row : rows) {
        const QString key = insertedSample(row.key, row.value)->key();
        auto valueFirst = loadRecord<Sample>(*m_production, key);
        EXPECT_EQ(valueFirst->sampleValue(), row.value);
        EXPECT_EQ(valueFirst->sampleKey(), row.key);
        auto keyFirst = loadRecord<Sample>(*m_production, key);
        // textAt reads the text by its column before the named getter does, and both must give the
        // same.
        EXPECT_EQ(keyFirst->textAt(Sample::kSampleKey), row.key);
        EXPECT_EQ(keyFirst->sampleValue(), row.value);
        EXPECT_EQ(keyFirst->sampleKey(), row.key);
    }
}

// A record read again takes the row as the file holds it now: a text that became empty is empty.
TEST_F(RecordTest, ARecordReadAgainHasTheTextsTheFileHoldsNow) {
    const QString key = insertedSample(QStringLiteral("Key"), QStringLiteral("Value"))->key();
    auto sample = loadRecord<Sample>(*m_production, key);
    EXPECT_EQ(sample->sampleValue(), QStringLiteral("Value"));
    // The row is changed by a statement and not through the record, so the record still holds
    // "Key" and "Value" until it is loaded again.
    Statement change(m_file.handle(),
                     "UPDATE tblSample SET SampleKey = ?, SampleValue = ? WHERE SampleUUID = ?");
    change.bindText(1, QString());
    change.bindText(2, QStringLiteral("Later"));
    change.bindText(3, key);
    ASSERT_EQ(change.step(), SQLITE_DONE);
    // Loading into a record that already has values must replace them all. An empty SampleKey in
    // the file must not leave the old "Key" standing.
    ASSERT_TRUE(sample->loadFromPrimaryKey(key, *m_production));
    EXPECT_EQ(sample->sampleKey(), QString());
    EXPECT_EQ(sample->sampleValue(), QStringLiteral("Later"));
}

// A change to one text keeps the file's values of the others: they are what a rollback puts back
// and what a save leaves in the file.
TEST_F(RecordTest, AChangeKeepsTheStoredValuesOfTheOtherTexts) {
    const QString key = insertedSample(QStringLiteral("Key"), QStringLiteral("Value"))->key();
    auto sample = loadRecord<Sample>(*m_production, key);
    EXPECT_TRUE(sample->setSampleValue(QStringLiteral("Changed")));
    // These values are taken after the setter but before the save, and they hold the file's
    // "Value" for the changed column.
    const Record::StoredValues stored = sample->storedValues();
    // The texts are searched rather than indexed, so the test does not depend on where a column
    // stands in the list.
    EXPECT_TRUE(stored.texts.end() !=
                std::find(stored.texts.begin(), stored.texts.end(), QStringLiteral("Key")));
    EXPECT_TRUE(stored.texts.end() !=
                std::find(stored.texts.begin(), stored.texts.end(), QStringLiteral("Value")));
    ASSERT_TRUE(sample->save());
    EXPECT_EQ(m_file.queryText(QStringLiteral("SELECT SampleKey || '/' || SampleValue FROM "
                                              "tblSample")),
              QStringLiteral("Key/Changed"));
    // By now the file holds "Key/Changed", yet the values taken earlier still bring the record
    // back to "Key" and "Value".
    sample->restoreStoredValues(stored);
    EXPECT_EQ(sample->sampleKey(), QStringLiteral("Key"));
    EXPECT_EQ(sample->sampleValue(), QStringLiteral("Value"));
}

TEST_F(RecordTest, LoadOfMissingKeyKeepsDefaults) {
    Sample sample;
    // A failed load leaves the requested key in the record, so a key that is set does not prove
    // that a row was found; only the return value does.
    EXPECT_FALSE(sample.loadFromPrimaryKey(QStringLiteral("missing"), *m_production));
    EXPECT_EQ(sample.sampleUUID(), QStringLiteral("missing"));
    EXPECT_EQ(sample.sampleValue(), QString());
    EXPECT_FALSE(sample.isDirty());
}

TEST(RecordCopy, CopiesSharedColumnsAndTheKeyButNotTheOwner) {
    MasterSample master;
    master.setMasterSampleUUID(QStringLiteral("fixed-key"));
    master.setTarvoSystemUserUUID(QStringLiteral("user"));
    master.setSampleKey(QStringLiteral("tarvoKey"));
    master.setSampleValue(QStringLiteral("Y"));
    // A flag of 1 is set here so that copying it would show: the sample must keep its own 0.
    master.setDeletedFlag(1);

    Sample sample;
    sample.setProductionUUID(QStringLiteral("production"));
    // The master's key becomes the sample's key although the two columns have different names. The
    // sample keeps the production it had, and the copied columns are marked dirty.
    sample.copyFromTwin(master);
    EXPECT_EQ(sample.sampleUUID(), QStringLiteral("fixed-key"));
    EXPECT_EQ(sample.sampleKey(), QStringLiteral("tarvoKey"));
    EXPECT_EQ(sample.sampleValue(), QStringLiteral("Y"));
    EXPECT_EQ(sample.productionUUID(), QStringLiteral("production"));
    EXPECT_EQ(sample.deletedFlag(), 0);
    EXPECT_TRUE(sample.sampleKeyIsDirty());
}

TEST(RecordCopy, NamedColumnsAreReadFromTheirMasterNames) {
    MasterSample master;
    master.setMasterSampleUUID(QStringLiteral("fixed"));
    master.setSampleKey(QStringLiteral("Camera"));
    master.setSampleValue(QStringLiteral("not copied"));
    master.setMasterAmount(4);
    Sample sample;
    // The list uses the sample's column names: "Amount" is filled from MasterAmount. The key is
    // copied without being listed, while SampleValue is not listed and stays empty.
    sample.copyFromTwin(master, {"SampleKey", "Amount"});
    EXPECT_EQ(sample.sampleUUID(), QStringLiteral("fixed"));
    EXPECT_EQ(sample.sampleKey(), QStringLiteral("Camera"));
    EXPECT_EQ(sample.amount(), 4);
    EXPECT_EQ(sample.sampleValue(), QString());
}

TEST(RecordMetadata, ColumnListAndTypes) {
    const TableDef& table = Sample::tableDef();
    // Columns are counted from 0, which is the key, SampleUUID. DeletedFlag is 1, ProductionUUID 2
    // and SampleKey 3.
    EXPECT_EQ(table.columnNumberForColumnName(QStringLiteral("SampleKey")), 3);
    EXPECT_EQ(table.columnNumberForColumnName(QStringLiteral("Missing")), kColumnNotFound);
    // Only a whole column name matches, so a text that merely begins with one is not found.
    EXPECT_EQ(table.columnNumberForColumnName(QStringLiteral("SampleKey; DROP")), kColumnNotFound);
    EXPECT_EQ(table.columnNameForColumnNumber(4), QStringLiteral("SampleValue"));
    EXPECT_EQ(table.dataTypeForColumnNumber(1), ColumnType::Integer);
    EXPECT_EQ(table.dataTypeForColumnNumber(8), ColumnType::Time);
    // Column 10 holds file data and is missing from both statements below, so an ordinary load or
    // insert does not touch it. Column 11 lies past the last one and has no type.
    EXPECT_EQ(table.dataTypeForColumnNumber(10), ColumnType::FileBlob);
    EXPECT_EQ(table.dataTypeForColumnNumber(11), ColumnType::None);
    // The key is absent from the selected columns because it is bound in the WHERE clause; the
    // first result column is therefore table column 1.
    EXPECT_STREQ(table.selectByKeySql,
                 "SELECT DeletedFlag,ProductionUUID,SampleKey,SampleValue,Amount,Weight,StartDate,"
                 "CallTime,ArrivedAt FROM tblSample WHERE SampleUUID=?");
    // Here the key comes first, so the ten placeholders stand for table columns 0 to 9 in order.
    EXPECT_STREQ(table.insertSql,
                 "INSERT INTO tblSample (SampleUUID,DeletedFlag,ProductionUUID,SampleKey,"
                 "SampleValue,Amount,Weight,StartDate,CallTime,ArrivedAt) VALUES "
                 "(?,?,?,?,?,?,?,?,?,?)");
}

}  // namespace
}  // namespace kestrin
