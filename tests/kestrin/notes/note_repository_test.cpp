// Notes on a real file: what a participant may see of a record's notes, the copy of a note and
// the note orders.

#include "kestrin/notes/note_repository.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Checks on a real file which notes of an entity an owner gets, and on notes in memory what a copy
// takes over and how two notes compare. The first test reads rows inserted by SQL through two
// finders, one with an owner and one without. The second sets one note up as the source and
// compares others against it.
TEST(NoteRepository, OwnersSeePublicNotesAndTheirOwnPrivateOnes) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, PrivateFlag, NoteOwnerUUID) VALUES "
        "('public', 'scene', 0, 'a'), ('mine', 'scene', 1, 'a'), ('theirs', 'scene', 1, "
        "'b'), ('other', 'strip', 0, 'a')");
    RetainedRecords<Note> visible(file.production());
    retainNotesForEntityUUIDNoteOwnerUUID(file.production(), visible.list(), "scene", "a");
    QStringList keys;
    for (const auto& note : visible) {
        keys << note->key();
    }
    // Sorted so that the check doesn't depend on the order in which the finder lists the notes.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"mine", "public"}));
    RetainedRecords<Note> all(file.production());
    retainNotesForEntityUUID(file.production(), all.list(), "scene");
    EXPECT_EQ(all.size(), 3u);
}

TEST(NoteRepository, CopyRecordsItsSourceAndOrdersBySortOrderThenDate) {
    Note source;
    source.setNoteUUID(QStringLiteral("source"));
    source.setNote(QStringLiteral("Bring rain"));
    source.setPrivateFlag(1);
    source.setSortOrder(2);
    source.setCreatedDate(QStringLiteral("03/02/2024"));
    Note copy;
    copyFromNote(copy, source);
    EXPECT_EQ(copy.copiedFromNoteUUID(), QStringLiteral("source"));
    EXPECT_EQ(copy.note(), QStringLiteral("Bring rain"));
    // The copy has no key of its own yet; the source's key appears only as the one it was copied
    // from.
    EXPECT_TRUE(copy.noteUUID().isEmpty());

    Note undated;
    undated.setSortOrder(2);
    EXPECT_EQ(sortBySortOrder(undated, source), -1);  // no date sorts first
    Note earlier;
    earlier.setSortOrder(1);
    earlier.setCreatedDate(QStringLiteral("12/31/2024"));
    // Order 1 beats order 2 although its date, 12/31/2024, is the later one.
    EXPECT_EQ(sortBySortOrder(earlier, source), -1);
    copy.setCreatedDate(QStringLiteral("03/02/2024"));
    copy.setNote(QStringLiteral("bring RAIN"));
    // The 0 needs equal orders too, and the copy has its 2 only from copyFromNote; the texts
    // differ in case alone.
    EXPECT_EQ(sortBySortOrder(copy, source), 0);
}

}  // namespace
}  // namespace kestrin
