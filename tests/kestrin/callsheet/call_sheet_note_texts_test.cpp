// The Notes of a day's call-sheet notes, of one section or of the whole day, in one query: only
// live call-sheet notes of that day (and section), only live Notes, each once; and a section's
// texts in its order.

#include "call_sheet_fixture.h"

#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/callsheet/call_sheet_note_texts.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

// A call-sheet note of the day's section at a place, showing the Note of key `note`.
void addPlacedNote(CallSheetFixture& fixture, const char* key, qint64 type, qint64 place,
                   const char* note, const char* day) {
    // The place goes into SortOrder. The key of the call-sheet note and the key of its Note are
    // separate values, even where a test uses the same word for both.
    fixture.file().execute(
        "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, CallSheetNoteType, "
        "SortOrder, NoteUUID) VALUES (?, ?, ?, ?, ?)",
        {QString::fromLatin1(key), QString::fromLatin1(day), QString::number(type),
         QString::number(place), QString::fromLatin1(note)});
}

// Of eight call-sheet notes only three count: two show n1 and one shows n2, so two Notes are
// expected. The others fail on one condition each: a deleted row, another section, another day, a
// deleted Note or an empty Note key.
TEST(CallSheetNoteTextsTest, ReadsTheLiveNotesOfTheDaysSection) {
    CallSheetFixture fixture;
    // No place is given here, so all rows share the column's default and the test cannot expect a
    // particular order.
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
    // A second live row for the same Note. A plain join would return n1 twice, so this row is what
    // tests that duplicates are removed.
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
    // Sorted by key because the rows tie on place; the check is about which Notes are returned,
    // not their sequence.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"n1", "n2"}));
}

// The whole day: every section's Notes in section order and, within a section, by place;
// deleted call-sheet notes, deleted or missing Notes and another day's notes are left out.
TEST(CallSheetNoteTextsTest, ReadsTheLiveNotesOfEverySectionOfTheDayInOrder) {
    CallSheetFixture fixture;
    const auto addNote = [&](const char* key, qint64 type, qint64 place, const char* note,
                             const char* day) {
        addPlacedNote(fixture, key, type, place, note, day);
    };
    fixture.file().execute(
        "INSERT INTO tblNote (NoteUUID, Note) VALUES ('cast 2', 'a'), ('cast 1', 'b'), "
        "('header', 'c'), ('extras', 'd'), ('other day', 'e'), ('deleted row', 'f'), "
        "('gone', 'g')");
    fixture.file().execute("UPDATE tblNote SET DeletedFlag = 1 WHERE NoteUUID = 'gone'");
    addNote("c2", kCallSheetNoteCast, 2, "cast 2", CallSheetFixture::kDay1);
    addNote("x1", kCallSheetNoteExtras, 1, "extras", CallSheetFixture::kDay1);
    addNote("c1", kCallSheetNoteCast, 1, "cast 1", CallSheetFixture::kDay1);
    // Place 5 is higher than that of either expected cast note, yet the header must come first,
    // which shows that the section is compared before the place.
    addNote("h1", kCallSheetNotePageOneHeader, 5, "header", CallSheetFixture::kDay1);
    // The Note "cast 1" is shown by cast at place 1 and again by extras at place 2. It must appear
    // once, at its earlier position, and not again after "extras".
    addNote("shared", kCallSheetNoteExtras, 2, "cast 1", CallSheetFixture::kDay1);
    addNote("elsewhere", kCallSheetNoteCast, 3, "other day", CallSheetFixture::kDay2);
    addNote("deleted", kCallSheetNoteCast, 4, "deleted row", CallSheetFixture::kDay1);
    addNote("deleted note", kCallSheetNoteCast, 5, "gone", CallSheetFixture::kDay1);
    addNote("no note", kCallSheetNoteCast, 6, "", CallSheetFixture::kDay1);
    // A key that is filled in but has no row in tblNote, unlike the empty key above. Both must
    // drop out of the result without disturbing the rest.
    addNote("missing note", kCallSheetNoteCast, 7, "not received", CallSheetFixture::kDay1);
    fixture.file().execute(
        "UPDATE tblCallSheetNote SET DeletedFlag = 1 WHERE CallSheetNoteUUID = 'deleted'");

    RetainedRecords<Note> notes(fixture.production());
    retainNotesForCallSheetNotesForStripBoardDayUUID(fixture.production(), notes.list(),
                                                     QString::fromLatin1(CallSheetFixture::kDay1));
    EXPECT_EQ(tarvo::test::keysOf(notes.list()),
              (QStringList{"header", "cast 1", "cast 2", "extras"}));
    // Reading the day must not leave behind a record for a Note key that was referenced but not
    // found.
    EXPECT_FALSE(recordForUUID<Note>(fixture.production(), QStringLiteral("not received")));
    RetainedRecords<Note> none(fixture.production());
    // An unknown day leaves the list empty; it is not treated as an error.
    retainNotesForCallSheetNotesForStripBoardDayUUID(fixture.production(), none.list(),
                                                     QStringLiteral("no-such-day"));
    EXPECT_TRUE(none.empty());
}

// The texts the production report prints of a day's section: in the section's order, each live
// Note once, none of a deleted row, a deleted or missing Note, another section or another day.
TEST(CallSheetNoteTextsTest, ReadsTheTextsOfTheDaysSectionInItsOrder) {
    CallSheetFixture fixture;
    const auto addNote = [&](const char* key, qint64 type, qint64 place, const char* note,
                             const char* day) {
        addPlacedNote(fixture, key, type, place, note, day);
    };
    fixture.file().execute(
        "INSERT INTO tblNote (NoteUUID, Note) VALUES ('second', 'Scene 14 loses a line'), "
        "('first', 'Scene 12 moves to the morning'), ('empty', ''), ('gone', 'g'), "
        "('production', 'p'), ('elsewhere', 'e'), ('deleted row', 'd')");
    fixture.file().execute("UPDATE tblNote SET DeletedFlag = 1 WHERE NoteUUID = 'gone'");
    addNote("s2", kCallSheetNoteScene, 3, "second", CallSheetFixture::kDay1);
    addNote("s1", kCallSheetNoteScene, 1, "first", CallSheetFixture::kDay1);
    // This Note is live but its text is empty. It still takes its position in the result, so
    // callers must expect empty strings in the list and cannot read one as a missing Note.
    addNote("s3", kCallSheetNoteScene, 4, "empty", CallSheetFixture::kDay1);
    addNote("shared", kCallSheetNoteScene, 5, "first", CallSheetFixture::kDay1);
    // Three rows share place 2, between the two texts that are expected. Each is left out for its
    // own reason: a deleted Note, a Note that does not exist and a deleted call-sheet note.
    addNote("gone", kCallSheetNoteScene, 2, "gone", CallSheetFixture::kDay1);
    addNote("missing", kCallSheetNoteScene, 2, "not received", CallSheetFixture::kDay1);
    addNote("deleted", kCallSheetNoteScene, 2, "deleted row", CallSheetFixture::kDay1);
    addNote("p1", kCallSheetNoteProduction, 1, "production", CallSheetFixture::kDay1);
    addNote("other day", kCallSheetNoteScene, 1, "elsewhere", CallSheetFixture::kDay2);
    fixture.file().execute(
        "UPDATE tblCallSheetNote SET DeletedFlag = 1 WHERE CallSheetNoteUUID = 'deleted'");

    EXPECT_EQ(callSheetNoteTextsForStripBoardDayUUIDForCallSheetNoteType(
                  fixture.production(), QString::fromLatin1(CallSheetFixture::kDay1),
                  kCallSheetNoteScene),
              (QStringList{"Scene 12 moves to the morning", "Scene 14 loses a line", ""}));
    // The same day read for another section gives only that section's text, so the scene rows do
    // not leak into it.
    EXPECT_EQ(callSheetNoteTextsForStripBoardDayUUIDForCallSheetNoteType(
                  fixture.production(), QString::fromLatin1(CallSheetFixture::kDay1),
                  kCallSheetNoteProduction),
              QStringList{"p"});
    // A day without any rows gives an empty list, which differs from a list holding one empty
    // text.
    EXPECT_TRUE(callSheetNoteTextsForStripBoardDayUUIDForCallSheetNoteType(
                    fixture.production(), QStringLiteral("no-such-day"), kCallSheetNoteScene)
                    .isEmpty());
}

}  // namespace
}  // namespace kestrin
