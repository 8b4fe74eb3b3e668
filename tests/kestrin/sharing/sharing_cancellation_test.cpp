// The local reset of a cancelled sharing and the reset for publication on a real published
// production: each one unit of work, so a write refused part-way leaves the file and the production
// in memory as they were.

#include "kestrin/sharing/sharing_cancellation.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/online/data_sharing_withdrawal.h"
#include "kestrin/records/participant.h"
#include "support/files/crew_file.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QSet>
#include <QStringList>

namespace kestrin {
namespace {

// Every test starts from a published production in which each value the resets touch differs from
// its reset value, with the file's state captured in m_before. A refused write is judged by
// comparing against that capture, a successful one against the reset values.
class SharingCancellationTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_old = production().productionUUID();
        // A row of another table that holds the UUID: a refusal there comes after the production
        // row and the log were written.
        file().execute(
            "INSERT INTO tblNoteColorCode (NoteColorCodeUUID, ProductionUUID, Title) VALUES "
            "('colour', ?, "
            "'Title')",
            {m_old});
        // Values of 1 and 17 and a real date make a reset to 0, 0 and empty visible; a field
        // already at its default would pass without being written.
        production().setFileCreatorRegisteredFlag(1);
        production().setLastDataSharingBatchIDDownloaded(17);
        ASSERT_TRUE(production().setPublishedDate(QStringLiteral("01/09/2020")));
        ASSERT_TRUE(production().save());
        const QString key = m_crew.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti"));
        auto participant = getRecordForUUID<Participant>(production(), key);
        participant->setPhone(QStringLiteral("555 0101"));
        ASSERT_TRUE(participant->save());
        // There is no WHERE, so every row logged so far counts as sent in batch 9. The city edit
        // comes after it and is not stamped.
        file().execute("UPDATE tblDataChangeLog SET ServerBatchID = 9, BatchUUID = 'sent'");
        participant->setCity(QStringLiteral("Oulu"));
        ASSERT_TRUE(participant->save());
        // SQLite triggers fire per row, so with an empty log the trigger that refuses the DELETE
        // would never fire and nothing would be refused.
        ASSERT_GE(logRows(), 2);
        // This call also fills m_tablesWithUUID, so it has to run before the size check below.
        m_before = fileState();
        // Guards the search itself: if it found no tables, the UUID comparisons would pass without
        // looking at anything.
        ASSERT_GE(m_tablesWithUUID.size(), 3);
    }

    Production& production() { return m_crew.production(); }
    tarvo::test::ProductionFile& file() { return m_crew.file(); }
    qint64 logRows() { return file().queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"); }
    // The distinct ProductionUUID values over every table of the file that has the column.
    QSet<QString> productionUUIDsInFile() {
        // The table list is read once per test and kept; the UUID values are read afresh on every
        // call.
        if (m_tablesWithUUID.isEmpty()) {
            Statement tables(file().database(),
                             "SELECT m.name FROM sqlite_master AS m, pragma_table_info(m.name) AS "
                             "c WHERE m.type = 'table' AND c.name = 'ProductionUUID'");
            while (tables.step() == SQLITE_ROW) {
                m_tablesWithUUID << tables.columnText(0);
            }
        }
        QSet<QString> values;
        for (const QString& table : m_tablesWithUUID) {
            Statement rows(
                file().database(),
                QStringLiteral("SELECT DISTINCT ProductionUUID FROM %1").arg(table).toStdString());
            while (rows.step() == SQLITE_ROW) {
                values << rows.columnText(0);
            }
        }
        return values;
    }
    // The production row, the log and the UUIDs, as one text to compare.
    QString fileState() {
        const QSet<QString> found = productionUUIDsInFile();
        // QSet has no stable order, so the values are sorted; otherwise two equal states could
        // give different texts.
        QStringList uuids(found.begin(), found.end());
        uuids.sort();
        // After SetUp the text holds the stored date, then 17|1|, the old UUID, the number of log
        // rows and the UUIDs found. The log enters only as its row count.
        return file().queryText(
                   "SELECT PublishedDate || '|' || LastDataSharingBatchIDDownloaded || '|' || "
                   "FileCreatorRegisteredFlag || '|' || ProductionUUID FROM tblProduction") +
               u'|' + QString::number(logRows()) + u'|' + uuids.join(u',');
    }
    // Runs the write with `trigger` refusing one of its statements; the unit must not commit.
    void runRefused(const char* trigger, bool (*write)(Production&, UnitOfWork&)) {
        file().execute(trigger);
        {
            // The unit ends with this block, before the trigger is dropped and before the caller
            // compares any state.
            UnitOfWork unit(production());
            EXPECT_FALSE(write(production(), unit));
            EXPECT_FALSE(unit.commit());
        }
        // Every trigger passed in must be named refuse, because it is dropped by that name; this
        // also frees the name for the next round.
        file().execute("DROP TRIGGER refuse");
    }
    // The in-memory counterpart of comparing fileState() with m_before. The literals repeat those
    // in SetUp and must change with them. A clean record shows that the old values are not merely
    // waiting as unsaved edits.
    void expectProductionAsBefore() {
        EXPECT_EQ(production().productionUUID(), m_old);
        EXPECT_EQ(production().publishedDate(), QStringLiteral("01/09/2020"));
        EXPECT_EQ(production().lastDataSharingBatchIDDownloaded(), 17);
        EXPECT_EQ(production().fileCreatorRegisteredFlag(), 1);
        EXPECT_FALSE(production().isDirty());
    }

    tarvo::test::CrewFile m_crew;
    QString m_old;
    QString m_before;
    // Filled by the first productionUUIDsInFile() call, which SetUp makes through fileState().
    QStringList m_tablesWithUUID;
};

TEST_F(SharingCancellationTest, LeavesANeverPublishedProductionUnderOneNewUUID) {
    UnitOfWork unit(production());
    ASSERT_TRUE(resetCancelledSharing(production(), unit));
    ASSERT_TRUE(unit.commit());

    const QString fresh = production().productionUUID();
    EXPECT_NE(fresh, m_old);
    // 32 hex digits and 4 hyphens make 36 characters; with braces it would be 38.
    EXPECT_EQ(fresh.size(), 36);
    // The file stores a date that was never set as 0001-01-01 00:00:00, while publishedDate()
    // below reads it as empty.
    EXPECT_EQ(file().queryText("SELECT PublishedDate || '|' || LastDataSharingBatchIDDownloaded || "
                               "'|' || FileCreatorRegisteredFlag || '|' || ProductionUUID FROM "
                               "tblProduction"),
              QStringLiteral("0001-01-01 00:00:00|0|0|") + fresh);
    // The colour row from SetUp must have moved too: a table left behind would add the old UUID
    // and make this a set of two.
    EXPECT_EQ(productionUUIDsInFile(), QSet<QString>{fresh});
    EXPECT_EQ(logRows(), 0);
    EXPECT_TRUE(production().publishedDate().isEmpty());
    EXPECT_EQ(production().lastDataSharingBatchIDDownloaded(), 0);
    EXPECT_EQ(production().fileCreatorRegisteredFlag(), 0);
    EXPECT_FALSE(production().isDirty());
}

TEST_F(SharingCancellationTest, ARemovedParticipantIsSavedUnsharedThroughItsHeldRecord) {
    const QString key = m_crew.addParticipant(QStringLiteral("Sofia"), QStringLiteral("Koski"));
    // Written by SQL before the record is taken below, so the change to 0 starts from a shared
    // status of 3.
    file().execute("UPDATE tblParticipant SET DataSharingStatus = 3 WHERE ParticipantUUID = ?",
                   {key});
    // Its insert went out with an earlier batch, so the change is logged as an update.
    file().execute(
        "UPDATE tblDataChangeLog SET ServerBatchID = 9, BatchUUID = 'sent' WHERE RecordUUID = ?",
        {key});
    RetainedRecords<Participant> held(production(),
                                      {retainRecordForUUID<Participant>(production(), key)});
    ASSERT_TRUE(held.list().front());

    // Connected before the unit starts, so an announcement made at any point up to the commit is
    // recorded.
    tarvo::test::SignalRecorder announced(production().changes<CrewChanges>(),
                                          &CrewChanges::dataSharingStatusChanged);
    UnitOfWork unit(production());
    ASSERT_TRUE(markRemovedFromSharing(production(), unit, key));
    // A UUID that matches no participant counts as success and does not stop the commit. It is not
    // announced either: the list below holds just the real key.
    ASSERT_TRUE(markRemovedFromSharing(production(), unit, QStringLiteral("no-such-participant")));
    ASSERT_TRUE(unit.commit());
    EXPECT_EQ(announced.firstArguments(), std::vector<QString>{key});

    // The record held since before the call shows 0 without being fetched again, so the change
    // reached this very object and not only the file.
    EXPECT_EQ(held.list().front()->dataSharingStatus(), 0);
    EXPECT_EQ(file().queryInteger("SELECT DataSharingStatus FROM tblParticipant WHERE "
                                  "ParticipantUUID = ?",
                                  {key}),
              0);
    // Batch 0 marks a row as unsent, so the rows stamped 9 above are left out and exactly one new
    // status change waits for upload.
    EXPECT_EQ(file().queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE RecordUUID = ? AND "
                                  "ColumnName = 'DataSharingStatus' AND ServerBatchID = 0",
                                  {key}),
              1);
}

TEST_F(SharingCancellationTest, AWriteRefusedPartWayLeavesTheFileAndTheProductionAsTheyWere) {
    // Each trigger refuses a different step: emptying the log, unpublishing the production row,
    // and moving the UUID in another table. RAISE(ABORT) undoes only the refused statement and
    // leaves the transaction open, so undoing the steps before it falls to the unit of work.
    const char* const triggers[] = {
        "CREATE TRIGGER refuse BEFORE DELETE ON tblDataChangeLog "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END",
        "CREATE TRIGGER refuse BEFORE UPDATE OF PublishedDate ON tblProduction "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END",
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblNoteColorCode "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END",
    };
    // All rounds share one fixture, so m_before holds for the later ones only because each refused
    // round leaves nothing behind.
    for (const char* trigger : triggers) {
        SCOPED_TRACE(trigger);
        runRefused(trigger, resetCancelledSharing);
        EXPECT_EQ(fileState(), m_before);
        expectProductionAsBefore();
    }
}

TEST_F(SharingCancellationTest, ResetForPublicationEmptiesTheLogAndUnpublishesOrChangesNothing) {
    runRefused(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblProduction "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END",
        resetForPublication);
    EXPECT_EQ(fileState(), m_before);
    expectProductionAsBefore();

    // The same production object is used again, which shows that a refused unit does not block a
    // later one.
    UnitOfWork unit(production());
    ASSERT_TRUE(resetForPublication(production(), unit));
    ASSERT_TRUE(unit.commit());
    EXPECT_EQ(logRows(), 0);
    EXPECT_TRUE(production().publishedDate().isEmpty());
    EXPECT_EQ(file().queryText("SELECT PublishedDate FROM tblProduction"),
              QStringLiteral("0001-01-01 00:00:00"));
    // Unlike resetCancelledSharing, this reset keeps the UUID and the last downloaded batch: 17
    // stays 17 where the other sets 0.
    EXPECT_EQ(production().productionUUID(), m_old);
    EXPECT_EQ(production().lastDataSharingBatchIDDownloaded(), 17);
}

}  // namespace
}  // namespace kestrin
