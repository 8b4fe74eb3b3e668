// The Notes of a day's call-sheet notes of one section in one query: only live call-sheet notes
// of that day and section, only live Notes, each once.

#include "call_sheet_fixture.h"

#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/callsheet/call_sheet_note_texts.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

TEST(CallSheetNoteTextsTest, ReadsTheLiveNotesOfTheDaysSection) {
    CallSheetFixture fixture;
    const auto addNote = [&](const char* key, qint64 type, const char* note, const char* day) {
        fixture.file().execute(
            "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, "
            "CallSheetNoteType, NoteUUID) VALUES (?, ?, ?, ?)",
            {QString::fromLatin1(key), QString::fromLatin1(day), QString::number(type),
             QString::fromLatin1(note)});
    };
    fixture.file().execute(
        "INSERT INTO tblNote (NoteUUID, Note) VALUES ('n1', 'a'), ('n2', 'b'), ('n3', 'c'), "
        "('n4', 'd'), ('n5', 'e'), ('gone', 'f')");
    fixture.file().execute("UPDATE tblNote SET DeletedFlag = 1 WHERE NoteUUID = 'gone'");
    addNote("shown", kCallSheetNoteCast, "n1", CallSheetFixture::kDay1);
    addNote("shown twice", kCallSheetNoteCast, "n1", CallSheetFixture::kDay1);
    addNote("second", kCallSheetNoteCast, "n2", CallSheetFixture::kDay1);
    addNote("deleted", kCallSheetNoteCast, "n3", CallSheetFixture::kDay1);
    addNote("extras", kCallSheetNoteExtras, "n4", CallSheetFixture::kDay1);
    addNote("other day", kCallSheetNoteCast, "n5", CallSheetFixture::kDay2);
    addNote("deleted note", kCallSheetNoteCast, "gone", CallSheetFixture::kDay1);
    addNote("no note", kCallSheetNoteCast, "", CallSheetFixture::kDay1);
    fixture.file().execute(
        "UPDATE tblCallSheetNote SET DeletedFlag = 1 WHERE CallSheetNoteUUID = 'deleted'");

    RetainedRecords<Note> notes(fixture.production());
    retainNotesForCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(
        fixture.production(), notes.list(), QString::fromLatin1(CallSheetFixture::kDay1),
        kCallSheetNoteCast);
    QStringList keys = tarvo::test::keysOf(notes.list());
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"n1", "n2"}));
}

}  // namespace
}  // namespace kestrin
