// The note sheet's writes of the call-sheet notes kept as text in their own rows, on a real file:
// a new section or page note after the highest live place of its table, the change of a text, an
// approver's note, and a refused write that leaves record and file as they were.

#include "call_sheet_fixture.h"

#include "kestrin/callsheet/call_sheet_page_note_repository.h"
#include "kestrin/callsheet/call_sheet_text_note_writes.h"
#include "kestrin/core/repository.h"

#include <gtest/gtest.h>
#include <functional>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

// Writes call-sheet notes through the add functions and changeNotesText, then compares the file's
// rows with the records handed back. One test runs the same steps over six note tables, driven by
// a list of table names and add functions. The others change texts of two record types and use
// triggers to make SQLite refuse writes. The two days let the tests tell a place counted over the
// whole table from one counted within a day.
class CallSheetTextNoteWritesTest : public ::testing::Test {
protected:
    CallSheetFixture fixture;
    Production& production = fixture.production();
    QString day1 = QString::fromLatin1(CallSheetFixture::kDay1);
    QString day2 = QString::fromLatin1(CallSheetFixture::kDay2);
};

// Each table's new note goes after the highest live place of the whole table (every day), holds
// the day and text, and is cached with the caller's use.
TEST_F(CallSheetTextNoteWritesTest, ANewNoteOfEachTableGoesAfterItsTablesLastLiveNote) {
    // The names go into the SQL, while add hides which function makes the note. It returns the
    // common RecordPtr, so records of six different types can pass through one loop.
    struct Table {
        const char* name;
        const char* key;
        std::function<RecordPtr(const QString& text)> add;
    };
    const Table tables[] = {
        {"tblCallSheetCastNote", "CallSheetCastNoteUUID",
         [&](const QString& text) { return addCallSheetCastNote(production, day1, text); }},
        {"tblCallSheetTransportationNote", "CallSheetTransportationNoteUUID",
         [&](const QString& text) {
             return addCallSheetTransportationNote(production, day1, text);
         }},
        {"tblCallSheetSceneNote", "CallSheetSceneNoteUUID",
         [&](const QString& text) { return addCallSheetSceneNote(production, day1, text); }},
        {"tblCallSheetProductionNote", "CallSheetProductionNoteUUID",
         [&](const QString& text) { return addCallSheetProductionNote(production, day1, text); }},
        {"tblCallSheetHeaderNote", "CallSheetHeaderNoteUUID",
         [&](const QString& text) {
             // Header and footer notes also need a page. Binding it here gives them the same
             // one-argument form as the other tables.
             return addCallSheetHeaderNote(production, day1, kCallSheetBackPage, text);
         }},
        {"tblCallSheetFooterNote", "CallSheetFooterNoteUUID",
         [&](const QString& text) {
             return addCallSheetFooterNote(production, day1, kCallSheetBackPage, text);
         }},
    };
    for (const Table& table : tables) {
        // The checks below are shared by the six tables, so a failure message needs the table's
        // name to be of use.
        SCOPED_TRACE(table.name);
        // Another day's live note at 4, a deleted one at 9: the first new note takes 5.
        const QString insert = QStringLiteral(
                                   "INSERT INTO %1 (%2, StripBoardDayUUID, Notes, "
                                   "SortOrder, DeletedFlag) VALUES (?, ?, '', ?, ?)")
                                   .arg(QLatin1String(table.name), QLatin1String(table.key));
        // Both seeded rows lie on day2 while the new notes go to day1. Counting within day1 would
        // give 1 and counting deleted rows would give 10, so 5 can come only from the live rows of
        // the whole table. The temporary made by toUtf8() lives until the call ends, which keeps
        // constData() valid for it.
        fixture.file().execute(insert.toUtf8().constData(), {"live", day2, "4", "0"});
        fixture.file().execute(insert.toUtf8().constData(), {"gone", day2, "9", "1"});
        const RecordPtr first = table.add(QStringLiteral("Vans at 6"));
        // The first note now holds the highest live place, 5, so this one gets 6.
        const RecordPtr second = table.add(QStringLiteral("Parking lot B"));
        // The checks below dereference both records. A null one ends the test here, and the tables
        // after it are not tried.
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->userCount(), 1);
        // Table and column names can't be bound as SQL parameters, so they are put into the text,
        // while the key is bound. The row comes back as one string, such as the day's key followed
        // by "|Vans at 6|5", so a single comparison covers day, text and place.
        const QString select =
            QStringLiteral(
                "SELECT StripBoardDayUUID || '|' || Notes || '|' || SortOrder FROM %1 "
                "WHERE %2 = ?")
                .arg(QLatin1String(table.name), QLatin1String(table.key));
        EXPECT_EQ(fixture.file().queryText(select.toUtf8().constData(), {first->key()}),
                  day1 + "|Vans at 6|5");
        EXPECT_EQ(fixture.file().queryText(select.toUtf8().constData(), {second->key()}),
                  day1 + "|Parking lot B|6");
    }
    // The two seeded rows have an empty text and drop out through Notes <> ''. What is left are
    // the loop's two header notes, which shows that the back page was stored as page 2.
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT COUNT(*) FROM tblCallSheetHeaderNote WHERE Page = 2 AND Notes <> ''"),
              2);
}

TEST_F(CallSheetTextNoteWritesTest, TheTextOfANoteAndOfAnApprovalChanges) {
    fixture.addVersion("v1", day1);
    fixture.addApproval("a1", "v1", "p1");
    const auto approval = getRecordForUUID<CallSheetApproval>(production, "a1");
    ASSERT_TRUE(approval);
    // The same function serves an approval and a scene note, two record types with their own
    // tables, and each change is read back from the file.
    EXPECT_TRUE(changeNotesText(production, approval, QStringLiteral("Scene 4 needs rain")));
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT Notes FROM tblCallSheetApproval WHERE CallSheetApprovalUUID = 'a1'"),
              "Scene 4 needs rain");

    const auto note = addCallSheetSceneNote(production, day1, QStringLiteral("Old"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(changeNotesText(production, note, QStringLiteral("New")));
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT Notes FROM tblCallSheetSceneNote WHERE CallSheetSceneNoteUUID = ?",
                  {note->key()}),
              "New");
    // A null record gives false and is not dereferenced, so a caller whose note is gone gets an
    // ordinary refusal.
    EXPECT_FALSE(changeNotesText(production, CallSheetSceneNotePtr(), QStringLiteral("x")));
}

TEST_F(CallSheetTextNoteWritesTest, ARefusedWriteKeepsTheRecordAsTheFileHoldsIt) {
    // This note has to be written before the triggers exist. It is the one row the final count
    // expects.
    const auto note = addCallSheetHeaderNote(production, day1, kCallSheetFrontPage, "Kept");
    ASSERT_TRUE(note);
    // RAISE(ABORT) makes the UPDATE statement fail and undoes what that statement did, which
    // stands in for a write the file refuses.
    fixture.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblCallSheetHeaderNote BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    fixture.file().execute(
        "CREATE TRIGGER refuseNew BEFORE INSERT ON tblCallSheetHeaderNote BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(changeNotesText(production, note, QStringLiteral("Lost")));
    // The new text must not stay in memory after the refusal, or the sheet would show "Lost" while
    // the file still holds "Kept".
    EXPECT_EQ(note->notes(), QStringLiteral("Kept"));
    // A refused insert gives back a null record, and the count below shows that it left no row
    // behind.
    EXPECT_FALSE(addCallSheetHeaderNote(production, day1, kCallSheetFrontPage, "Refused"));
    EXPECT_EQ(fixture.file().queryInteger("SELECT COUNT(*) FROM tblCallSheetHeaderNote"), 1);
}

}  // namespace
}  // namespace kestrin
