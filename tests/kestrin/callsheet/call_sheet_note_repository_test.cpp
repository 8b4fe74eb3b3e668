// Call-sheet notes on a real file: the three finders and the include flag, an old file's rows,
// the next place of a section, a new note's row, the copy and the delete with its Note.

#include "call_sheet_fixture.h"

#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/records/note.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

// GoogleTest builds a new object of this class for each test, so every test starts from its own
// seeded file and no rows carry over from one to the next.
class CallSheetNoteTest : public ::testing::Test {
protected:
    // A call-sheet note of the section showing the Note.
    void addNote(const char* key, qint64 type, const char* note, qint64 sortOrder = 0,
                 const char* onDay = CallSheetFixture::kDay1) {
        // The include flag is left out of the column list, so a new row takes the table's default.
        // That also lets this insert work on the older table layout, which has no such column.
        fixture.file().execute(
            "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, "
            "CallSheetNoteType, NoteUUID, SortOrder) VALUES (?, ?, ?, ?, ?)",
            {QString::fromLatin1(key), QString::fromLatin1(onDay), QString::number(type),
             QString::fromLatin1(note), QString::number(sortOrder)});
    }

    // The list is taken by value, so sorting it for the comparison leaves the caller's list in the
    // order the finder gave.
    QStringList keys(RecordList<CallSheetNote> notes) {
        sortRowsBySortOrder(notes);
        return tarvo::test::keysOf(notes);
    }

    CallSheetFixture fixture;
    // Must stay declared after the fixture: members are initialised in declaration order, and this
    // reference is taken from it.
    Production& production = fixture.production();
    QString day = QString::fromLatin1(CallSheetFixture::kDay1);
};

// Five rows differ from each other in one respect each: flag, deletion, section or day. A finder
// that skips one of its conditions therefore shows up as one extra key.
TEST_F(CallSheetNoteTest, OnlyThePrintFinderTestsTheIncludeFlag) {
    addNote("printed", kCallSheetNoteCast, "n1", 1);
    addNote("left-off", kCallSheetNoteCast, "n2", 2);
    addNote("deleted", kCallSheetNoteCast, "n3", 3);
    addNote("extras", kCallSheetNoteExtras, "n4", 4);
    addNote("other-day", kCallSheetNoteCast, "n5", 5, CallSheetFixture::kDay2);
    fixture.file().execute(
        "UPDATE tblCallSheetNote SET IncludeOnCallSheetFlag = 0 WHERE CallSheetNoteUUID = "
        "'left-off'");
    fixture.file().execute(
        "UPDATE tblCallSheetNote SET DeletedFlag = 1 WHERE CallSheetNoteUUID = 'deleted'");

    RetainedRecords<CallSheetNote> section(production);
    retainCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(production, section.list(), day,
                                                                 kCallSheetNoteCast);
    EXPECT_EQ(keys(section.list()), (QStringList{"printed", "left-off"}));
    RetainedRecords<CallSheetNote> printed(production);
    retainCallSheetNotesForCallSheetForStripBoardDayUUIDForCallSheetNoteType(
        production, printed.list(), day, kCallSheetNoteCast);
    EXPECT_EQ(keys(printed.list()), (QStringList{"printed"}));
    // Despite its name, the whole-day finder does not test the flag: the row with flag 0 is
    // expected here too. Places 1, 2 and 4 remain, since 3 is deleted and 5 is on the other day.
    RetainedRecords<CallSheetNote> wholeDay(production);
    retainCallSheetNotesForCallSheetForStripBoardDayUUID(production, wholeDay.list(), day);
    EXPECT_EQ(keys(wholeDay.list()), (QStringList{"printed", "left-off", "extras"}));
}

// Rebuilds the table without the include column, adds a row to it and only then runs the schema
// update, so the flag read at the end can only come from the update.
TEST_F(CallSheetNoteTest, ARowFromBeforeTheIncludeFlagReadsOne) {
    auto& file = fixture.file();
    file.execute("DROP TABLE tblCallSheetNote");
    file.execute(
        "CREATE TABLE tblCallSheetNote (CallSheetNoteUUID varchar(36) primary key, "
        "StripBoardDayUUID varchar(36) not null default '', CallSheetNoteType integer not null "
        "default 0, EntityUUID varchar(36) not null default '', SortOrder integer not null "
        "default 0, NoteUUID varchar(36) not null default '', CopiedFromCallSheetNoteUUID "
        "varchar(36) not null default '', DeletedFlag integer not null default 0)");
    addNote("old", kCallSheetNoteTransportation, "n1");
    // The stored version has to be set before the file is prepared, as the test expects the call
    // to report an update rather than nothing to do.
    file.execute(
        "UPDATE tblSetting SET SettingValue = '82' WHERE SettingKey = "
        "'tarvoProductionDatabaseVersion'");
    ASSERT_EQ(SchedulingDatabaseTables::prepareDatabaseForOpen(file.database()),
              SchemaUpdateResult::Updated);

    RetainedRecords<CallSheetNote> printed(production);
    retainCallSheetNotesForCallSheetForStripBoardDayUUIDForCallSheetNoteType(
        production, printed.list(), day, kCallSheetNoteTransportation);
    // An assertion rather than an expectation, because front() on an empty list would be
    // undefined.
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed.front()->includeOnCallSheetFlag(), 1);
}

// The highest place is 0 for a section without live notes, and a new note gets that value plus
// one, so the first note of a section is placed at 1.
TEST_F(CallSheetNoteTest, ANewNoteGoesAfterTheSectionsLastLiveNote) {
    EXPECT_EQ(maxCallSheetNoteSortOrderForStripBoardDayUUIDForCallSheetNoteType(
                  production, day, kCallSheetNoteScene),
              0);
    addNote("deleted", kCallSheetNoteScene, "n1", 9);
    // There is no WHERE clause, so this has to run while the table holds just the one row. The two
    // rows added next must stay live, so that only their day or section rules them out.
    fixture.file().execute("UPDATE tblCallSheetNote SET DeletedFlag = 1");
    addNote("elsewhere", kCallSheetNoteScene, "n2", 7, CallSheetFixture::kDay2);
    addNote("other-section", kCallSheetNoteCast, "n3", 8);
    // Places 9, 7 and 8 all exist in the table, yet the answer stays 0: one is deleted, one is on
    // day 2 and one belongs to the cast section.
    EXPECT_EQ(maxCallSheetNoteSortOrderForStripBoardDayUUIDForCallSheetNoteType(
                  production, day, kCallSheetNoteScene),
              0);

    const auto first =
        insertCallSheetNote(production, day, kCallSheetNoteOnSite, "note-1", "crane");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sortOrder(), 1);
    EXPECT_EQ(first->includeOnCallSheetFlag(), 1);
    EXPECT_EQ(first->entityUUID(), QStringLiteral("crane"));
    // The new record comes back already retained once for the caller and is the same object the
    // lookup by key finds. The test therefore has to give both records back at its end.
    EXPECT_EQ(first->userCount(), 1);
    EXPECT_EQ(recordForUUID<CallSheetNote>(production, first->key()), first);
    const auto second = insertCallSheetNote(production, day, kCallSheetNoteOnSite, "note-2");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->sortOrder(), 2);
    releaseRecords(production, RecordList<CallSheetNote>{first, second}, false);
}

// The copy carries over content and place but not the include flag, which stays 0 against the
// source's 1, nor the origin key, which keeps the value set beforehand.
TEST_F(CallSheetNoteTest, CopyLeavesFlagAndOriginAndOrdersNeverSame) {
    CallSheetNote source;
    source.setStripBoardDayUUID(day);
    source.setCallSheetNoteType(kCallSheetNoteOnSite);
    source.setEntityUUID(QStringLiteral("crane"));
    source.setSortOrder(4);
    source.setNoteUUID(QStringLiteral("note"));
    source.setIncludeOnCallSheetFlag(1);
    CallSheetNote copy;
    copy.setCopiedFromCallSheetNoteUUID(QStringLiteral("origin"));
    copyFromCallSheetNote(copy, source);
    EXPECT_EQ(copy.noteUUID(), QStringLiteral("note"));
    EXPECT_EQ(copy.entityUUID(), QStringLiteral("crane"));
    EXPECT_EQ(copy.sortOrder(), 4);
    EXPECT_EQ(copy.includeOnCallSheetFlag(), 0);
    EXPECT_EQ(copy.copiedFromCallSheetNoteUUID(), QStringLiteral("origin"));
    // With both places at 4 the comparison gives 1 in either direction and never 0, so it does not
    // report a tie. With -1 against 4 it gives -1.
    EXPECT_EQ(sortBySortOrder(copy, source), 1);
    EXPECT_EQ(sortBySortOrder(source, copy), 1);
    copy.setSortOrder(-1);
    EXPECT_EQ(sortBySortOrder(copy, source), -1);
}

TEST_F(CallSheetNoteTest, DeletingANoteTakesItsNoteUnlessAnotherNoteShowsIt) {
    fixture.file().execute(
        "INSERT INTO tblNote (NoteUUID, Note) VALUES ('shared', 'Rain cover'), ('own', 'x')");
    addNote("original", kCallSheetNoteProduction, "shared");
    addNote("copy", kCallSheetNoteProduction, "shared", 0, CallSheetFixture::kDay2);
    addNote("single", kCallSheetNoteProduction, "own");
    // Publishing comes before the deletes because the checks below read the change log, which is
    // written only for a published production.
    fixture.publish();
    RetainedRecords<CallSheetNote> shown(production);
    // Both day-1 notes and the Note "own" are loaded and held before the deletes. The failed
    // lookups afterwards thus show that a delete drops a loaded record from the lookup even while
    // a list still holds it.
    retainCallSheetNotesForCallSheetForStripBoardDayUUID(production, shown.list(), day);
    auto note = retainRecordForUUID<Note>(production, "own");
    ASSERT_TRUE(note);

    EXPECT_TRUE(deleteCallSheetNote(production, "original"));
    // The day-2 row "copy" still shows the shared Note, so it survives this delete: the search for
    // other users is not limited to the same day.
    EXPECT_EQ(fixture.liveRows("tblNote", "NoteUUID", "shared"), 1);
    EXPECT_EQ(fixture.liveRows("tblCallSheetNote", "CallSheetNoteUUID", "original"), 0);
    EXPECT_FALSE(recordForUUID<CallSheetNote>(production, "original"));
    EXPECT_FALSE(getRecordForUUID<CallSheetNote>(production, "original"));

    EXPECT_TRUE(deleteCallSheetNote(production, "single"));
    EXPECT_EQ(fixture.liveRows("tblNote", "NoteUUID", "own"), 0);
    EXPECT_FALSE(recordForUUID<Note>(production, "own"));
    EXPECT_FALSE(recordForUUID<CallSheetNote>(production, "single"));
    // The call-sheet note and its Note must be logged under one delete group. COUNT(DISTINCT)
    // skips NULL, so a result of 1 also proves that a group was set.
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                  "RecordUUID IN ('single', 'own') AND ChangeType = 'D'"),
              1);

    // The last note showing it takes the shared Note along; a second delete changes nothing.
    EXPECT_TRUE(deleteCallSheetNote(production, "copy"));
    EXPECT_EQ(fixture.liveRows("tblNote", "NoteUUID", "shared"), 0);
    // Taken after the last successful delete, so that an already deleted key and an empty key can
    // both be shown to return false without logging anything.
    const qint64 logged = fixture.file().queryInteger("SELECT COUNT(*) FROM tblDataChangeLog");
    EXPECT_FALSE(deleteCallSheetNote(production, "copy"));
    EXPECT_FALSE(deleteCallSheetNote(production, ""));
    EXPECT_EQ(fixture.file().queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), logged);
}

// The row points to a Note key that has no row in tblNote, as can happen when only part of the
// data is present. The delete must still succeed and not depend on finding the Note.
TEST_F(CallSheetNoteTest, ANoteWithoutItsNoteRecordIsStillDeleted) {
    addNote("orphan", kCallSheetNoteCast, "missing");
    EXPECT_TRUE(deleteCallSheetNote(production, "orphan"));
    EXPECT_EQ(fixture.liveRows("tblCallSheetNote", "CallSheetNoteUUID", "orphan"), 0);
}

}  // namespace
}  // namespace kestrin
