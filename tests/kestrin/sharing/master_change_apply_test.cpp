// Master-data change files applied to a real master preferences file: what the service queued
// for the user reaches the rows and the batch number, announced once; a bad record is skipped,
// told in the log's words (or not, as a blob update), and the others and the batch number still
// go in; a file cut short changes nothing.

#include "kestrin/sharing/master_change_apply.h"

#include "kestrin/schema/master_database_tables.h"
#include "kestrin/sharing/sharing_changes.h"
#include "support/files/master_change_records.h"
#include "support/files/master_file.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrin {
namespace {

using tarvo::test::MasterFile;

// Runs master-data change files through applyMasterChangeFile against a master file and reads the
// rows back with SQL. Records come from the small builders, are written and read again by
// received(), and are then applied under a batch number. Two levels of failure are kept apart: a
// bad record costs only itself, while a file that did not parse, or a missing row for the batch
// number, means that nothing changes. A SignalRecorder is made before the apply it watches, since
// it can only count signals sent after it connects.
constexpr char kNoteKey[] = "0b3c1c9e-6f55-4a53-9a3e-1f4a8c2d7e01";
constexpr char kAttachmentKey[] = "5d2b7e44-3c61-4f0b-8d5e-7a9c0b1e2f33";
// A blob update carries this name as its value; the bytes come separately, in the map given to
// applyMasterChangeFile.
constexpr char kBlobName[] = "9f8e7d6c-5b4a-4392-8170-6e5d4c3b2a19";
// Lower than the batch numbers the tests pass, so an unwanted write of the batch shows.
constexpr qint64 kBatchBefore = 4;

qint64 masterTable(const char* name) {
    return MasterDatabaseTables::tableNumberForTable(QString::fromLatin1(name));
}

ChangeRecord insertedNote(const char* key, const char* text) {
    ChangeRecord record;
    record.kind = ChangeKind::Insert;
    record.tableNumber = masterTable("tblMasterNote");
    record.recordUUID = QLatin1String(key);
    // Column 4 is the note's text and column 6 its sort order. The date is month first: 03/04/2026
    // is stored as 2026-03-04.
    record.insertColumns = {{1, QStringLiteral("0")},          {2, QStringLiteral("entity")},
                            {3, QStringLiteral("03/04/2026")}, {4, QString::fromUtf8(text)},
                            {5, QStringLiteral("0")},          {6, QStringLiteral("2")}};
    return record;
}

ChangeRecord updated(const char* table, const char* key, qint64 column, const QString& value) {
    return tarvo::test::masterUpdate(table, QLatin1String(key), column, value);
}

// The file as the application receives it: written in the master-data form and read back.
ParsedChangeFile received(const std::vector<ChangeRecord>& records) {
    const WrittenChangeFile written = writeChangeFile(ChangeFileForm::MasterData, records);
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this function has
    // to return a file.
    EXPECT_TRUE(written.ok()) << written.error.toStdString();
    return readChangeFile(ChangeFileForm::MasterData, written.bytes);
}

class MasterChanges : public ::testing::Test {
protected:
    void SetUp() override {
        // The apply needs this row, since it holds the batch number. The attachment below starts
        // with a name and no bytes.
        master.execute(
            "INSERT INTO tblMasterData (MasterDataUUID, LastDataSharingBatchIDDownloaded)"
            " VALUES ('row', ?)",
            {QString::number(kBatchBefore)});
        master.execute(
            "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, FileName) VALUES "
            "(?, 'old.png')",
            {QLatin1String(kAttachmentKey)});
    }

    qint64 storedBatch() {
        return master.queryInteger("SELECT LastDataSharingBatchIDDownloaded FROM tblMasterData");
    }
    qint64 notes() { return master.queryInteger("SELECT COUNT(*) FROM tblMasterNote"); }

    MasterFile master;
};

TEST_F(MasterChanges, QueuedChangesReachTheRowsAndTheBatchNumberAnnouncedOnce) {
    ChangeRecord blob = updated("tblMasterAttachment", kAttachmentKey, kFileBlobColumnNumber,
                                QLatin1String(kBlobName));
    ChangeRecord deleted;
    deleted.kind = ChangeKind::Delete;
    deleted.tableNumber = masterTable("tblMasterAttachment");
    deleted.recordUUID = QLatin1String(kAttachmentKey);
    // The order matters: the sort order goes from 2 to 9 only if the insert comes before its
    // update, and the attachment gets its name and bytes before it is deleted. The note's text
    // holds look-alikes of markers, which have to arrive unchanged.
    const ParsedChangeFile file = received({
        insertedNote(kNoteKey, "a note holding <e~!> and <r~!>"),
        updated("tblMasterNote", kNoteKey, 6, QStringLiteral("9")),
        updated("tblMasterAttachment", kAttachmentKey, 4, QStringLiteral("new.png")),
        blob,
        deleted,
    });
    ASSERT_TRUE(file.ok()) << file.error.toStdString();

    tarvo::test::SignalRecorder announced(master.masterData().changes<SharingChanges>(),
                                          &SharingChanges::masterDataChangesApplied);
    std::vector<qint64> processed;
    const MasterChangeApplyResult result = applyMasterChangeFile(
        master.masterData(), file, 11, {{QLatin1String(kBlobName), QByteArray("PNG")}},
        [&processed](qint64 number) { processed.push_back(number); });

    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.recordsApplied, 5);
    EXPECT_EQ(processed, (std::vector<qint64>{1, 2, 3, 4, 5}));
    EXPECT_EQ(result.changedTables, (QStringList{QStringLiteral("tblMasterNote"),
                                                 QStringLiteral("tblMasterAttachment")}));
    EXPECT_EQ(master.queryText("SELECT Note FROM tblMasterNote WHERE MasterNoteUUID=?",
                               {QLatin1String(kNoteKey)}),
              QStringLiteral("a note holding <e~!> and <r~!>"));
    EXPECT_EQ(master.queryText("SELECT CreatedDate FROM tblMasterNote"),
              QStringLiteral("2026-03-04 00:00:00"));
    EXPECT_EQ(master.queryInteger("SELECT SortOrder FROM tblMasterNote"), 9);
    // A delete sets DeletedFlag and keeps the row, so the new name and the bytes can still be read
    // beside the 1.
    EXPECT_EQ(master.queryText("SELECT FileName || '|' || CAST(FileObject AS TEXT) || '|' || "
                               "DeletedFlag FROM tblMasterAttachment"),
              QStringLiteral("new.png|PNG|1"));
    EXPECT_EQ(storedBatch(), 11);
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(MasterChanges, AnInsertOfAKeyAlreadyThereLeavesTheRow) {
    ASSERT_TRUE(
        applyMasterChangeFile(master.masterData(), received({insertedNote(kNoteKey, "first")}), 5)
            .ok());
    const MasterChangeApplyResult again =
        applyMasterChangeFile(master.masterData(), received({insertedNote(kNoteKey, "second")}), 6);
    ASSERT_TRUE(again.ok()) << again.error.toStdString();
    // The duplicate is neither counted as applied nor treated as an error: the first text stays,
    // and batch 6 still replaces 5.
    EXPECT_EQ(again.recordsApplied, 0);
    EXPECT_EQ(master.queryText("SELECT Note FROM tblMasterNote"), QStringLiteral("first"));
    EXPECT_EQ(storedBatch(), 6);
}

struct BadRecordCase {
    // Also the file name that the record after the bad one writes to the attachment. That row is
    // not reset between cases, so the names must differ for the check to prove this round's write.
    const char* name;
    ChangeRecord bad;
    // What the log is told of it: "" for nothing, else how its line starts.
    const char* logged;
    // A trigger that makes the bad record's statement fail on its step.
    const char* trigger = nullptr;
};

// Each record is applied on its own: a bad one, or one whose statement fails, is skipped, changing
// nothing, while the records around it and the batch number go in. The log is told in its own
// words: "Error <message>" for a record whose statement does not prepare or that is refused before
// one is made, "Update error <message>" for a column's update whose step fails with SQLite's
// generic error; nothing for a blob update or an insert that fails.
TEST_F(MasterChanges, ABadRecordIsSkippedAndTheOthersAndTheBatchNumberGoIn) {
    ChangeRecord unknownTable = updated("tblMasterNote", kNoteKey, 4, QStringLiteral("x"));
    unknownTable.tableNumber = 999;
    // The key is that of the row SetUp inserts, so a row to change does exist and the refusal
    // rests on the table alone.
    ChangeRecord ownRow = updated("tblMasterNote", "row", 1, QStringLiteral("7"));
    ownRow.tableNumber = masterTable("tblMasterData");
    ChangeRecord listedWithoutTable = updated("tblMasterNote", kNoteKey, 1, QStringLiteral("1"));
    listedWithoutTable.tableNumber = 24;
    // The triggers call abs on -9223372036854775808, whose positive value does not fit in 64 bits,
    // as the largest is 9223372036854775807; SQLite then fails the step with its generic error,
    // where RAISE(ABORT) would give a constraint error. Both triggers miss the good records: one
    // fires on note updates, the other only for a note reading 'second'. That second note takes
    // kAttachmentKey as its key so that it is not passed over as a duplicate of the good one.
    const BadRecordCase cases[] = {
        {"a table number outside the list", unknownTable, "Error there is no master table"},
        {"the master data row itself", ownRow, "Error there is no master table"},
        {"a listed name that is no table", listedWithoutTable, "Error there is no master table"},
        {"a column the class lacks", updated("tblMasterNote", kNoteKey, 40, QStringLiteral("x")),
         "Error tblMasterNote has no column number 40"},
        {"an integer that is no number",
         updated("tblMasterNote", kNoteKey, 6, QStringLiteral("many")),
         "Error the value of tblMasterNote."},
        {"an update whose step fails", updated("tblMasterNote", kNoteKey, 4, QStringLiteral("x")),
         "Update error integer overflow",
         "CREATE TRIGGER failing BEFORE UPDATE ON tblMasterNote BEGIN SELECT "
         "abs(-9223372036854775808); END"},
        {"an insert whose step fails", insertedNote(kAttachmentKey, "second"), "",
         "CREATE TRIGGER failing BEFORE INSERT ON tblMasterNote WHEN NEW.Note = 'second' BEGIN "
         "SELECT abs(-9223372036854775808); END"},
        {"a blob for a table without blobs",
         updated("tblMasterNote", kNoteKey, kFileBlobColumnNumber, QLatin1String(kBlobName)), ""},
        {"a blob name that is no UUID",
         updated("tblMasterAttachment", kAttachmentKey, kThumbnailBlobColumnNumber,
                 QStringLiteral("../x")),
         ""},
        {"a blob that did not arrive",
         updated("tblMasterAttachment", kAttachmentKey, kFileBlobColumnNumber,
                 QLatin1String(kBlobName)),
         ""},
    };
    // Raised before each apply, so the ten cases run as batches 13 to 22 and a number left by the
    // case before cannot satisfy the check.
    qint64 batch = 12;
    for (const BadRecordCase& badCase : cases) {
        SCOPED_TRACE(badCase.name);
        // A note left from the last case would make the good insert a duplicate, and one record
        // fewer would count as applied.
        master.execute("DELETE FROM tblMasterNote");
        master.execute("DROP TRIGGER IF EXISTS failing");
        if (badCase.trigger) {
            master.execute(badCase.trigger);
        }
        tarvo::test::SignalRecorder announced(master.masterData().changes<SharingChanges>(),
                                              &SharingChanges::masterDataChangesApplied);
        // The bad record stands between two good ones, so the last shows that work goes on after
        // it. No blobs are passed, which is what makes a well-formed blob name one that did not
        // arrive.
        const MasterChangeApplyResult result =
            applyMasterChangeFile(master.masterData(),
                                  received({insertedNote(kNoteKey, "good"), badCase.bad,
                                            updated("tblMasterAttachment", kAttachmentKey, 4,
                                                    QString::fromLatin1(badCase.name))}),
                                  ++batch);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        if (*badCase.logged == '\0') {
            EXPECT_EQ(result.logged, QStringList()) << result.logged.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(result.logged.size(), 1) << result.logged.join(u'\n').toStdString();
            EXPECT_TRUE(result.logged.front().startsWith(QString::fromLatin1(badCase.logged)))
                << result.logged.front().toStdString();
        }
        EXPECT_EQ(result.recordsApplied, 2);
        EXPECT_EQ(notes(), 1);
        // COALESCE is needed because joining NULL with || gives NULL in SQL. Nothing after the bar
        // means that no blob case wrote bytes.
        EXPECT_EQ(master.queryText("SELECT FileName || '|' || COALESCE(CAST(FileObject AS TEXT), "
                                   "'') FROM tblMasterAttachment"),
                  QString::fromLatin1(badCase.name) + u'|');
        EXPECT_EQ(storedBatch(), batch);
        EXPECT_EQ(announced.count(), 1);
    }
}

TEST_F(MasterChanges, ACutFileChangesNothing) {
    const WrittenChangeFile written =
        writeChangeFile(ChangeFileForm::MasterData,
                        {insertedNote(kNoteKey, "good"), insertedNote(kAttachmentKey, "second")});
    ASSERT_TRUE(written.ok());
    // Only the last end marker is cut and the first record is whole, yet not even the first note
    // goes in. The failed parse is handed on as it is, so the apply itself has to turn it down
    // with an error.
    const MasterChangeApplyResult cut = applyMasterChangeFile(
        master.masterData(), readChangeFile(ChangeFileForm::MasterData, written.bytes.chopped(3)),
        12);
    EXPECT_FALSE(cut.ok());
    EXPECT_FALSE(cut.error.isEmpty());
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(storedBatch(), kBatchBefore);
}

TEST_F(MasterChanges, AFileWithoutItsBatchRowChangesNothing) {
    master.execute("DELETE FROM tblMasterData");
    tarvo::test::SignalRecorder announced(master.masterData().changes<SharingChanges>(),
                                          &SharingChanges::masterDataChangesApplied);
    // The record is good and only the batch number has nowhere to go; the note is still taken
    // back, because rows and batch number are stored together or not at all.
    const MasterChangeApplyResult result =
        applyMasterChangeFile(master.masterData(), received({insertedNote(kNoteKey, "good")}), 12);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(notes(), 0);
    // The unit rolled back: nothing is announced.
    EXPECT_EQ(announced.count(), 0);
}

}  // namespace
}  // namespace kestrin
