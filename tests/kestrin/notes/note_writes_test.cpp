// The notes editors' writes on a real file: a new note's place and cache entry, and a change the
// file refuses.

#include "kestrin/notes/note_writes.h"

#include "kestrin/core/repository.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Adds and changes notes through the editors' functions, then compares the row in the file with
// the record in memory. The first test shows that both describe the same new note, the second that
// a refused update leaves both at the last accepted values. Each test releases the note it was
// given before it ends.
TEST(NoteWrites, NewNoteFollowsEveryNoteOfTheRecordAndIsTheCachedOne) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, SortOrder, DeletedFlag) VALUES "
        "('old', 'set', 4, 1), ('other', 'strip', 9, 0)");
    const auto note = addNoteForEntityUUID(file.production(), QStringLiteral("set"),
                                           QStringLiteral("me"), QStringLiteral("Wet"), true);
    ASSERT_TRUE(note);
    // The deleted note of "set" has order 4, so the new one gets 5; order 9 belongs to another
    // entity and doesn't count.
    EXPECT_EQ(file.queryText("SELECT NoteOwnerUUID || ':' || Note || ':' || PrivateFlag || ':' || "
                             "SortOrder || ':' || TextColor FROM tblNote WHERE NoteUUID = ?",
                             {note->key()}),
              QStringLiteral("me:Wet:1:5:0|0|0|255"));
    // Compares the pointers: the lookup must return the very record that was added, not a second
    // one loaded from the row.
    EXPECT_EQ(getRecordForUUID<Note>(file.production(), note->key()), note);
    releaseRecords(file.production(), RecordList<Note>{note}, false);
}

TEST(NoteWrites, RefusedChangeKeepsTheTextInTheFileAndTheRecord) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, PrivateFlag) VALUES "
        "('n', 'set', 'Dry', 0)");
    const auto note = retainRecordForUUID<Note>(file.production(), QStringLiteral("n"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(changeNoteText(file.production(), note, QStringLiteral("Damp"), false));
    // Created after the first change, so that "Damp" reaches the file and only the next update is
    // refused.
    file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblNote BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(changeNoteText(file.production(), note, QStringLiteral("Wet"), true));
    EXPECT_EQ(file.queryText("SELECT Note || ':' || PrivateFlag FROM tblNote WHERE NoteUUID = 'n'"),
              QStringLiteral("Damp:0"));
    // The refused call asked for a new text and for private; the record must show neither, or it
    // would differ from its row.
    EXPECT_EQ(note->note(), QStringLiteral("Damp"));
    EXPECT_EQ(note->privateFlag(), 0);
    releaseRecords(file.production(), RecordList<Note>{note}, false);
}

}  // namespace
}  // namespace kestrin
