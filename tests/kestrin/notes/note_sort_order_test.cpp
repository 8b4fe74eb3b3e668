// The numbering of a record's notes on a real file: the highest sort order counts deleted notes
// too, and deleted notes come back as fresh records outside the cache.

#include "kestrin/notes/note_repository.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(NoteSortOrder, HighestCountsDeletedNotesAndDeletedOnesComeBackFresh) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    EXPECT_EQ(maxNoteSortOrderForEntityUUID(production, QStringLiteral("scene")), 0);
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, SortOrder, DeletedFlag) VALUES ('a', 'scene', "
        "2, 0), ('gone', 'scene', 7, 1), ('other', 'strip', 30, 0)");
    EXPECT_EQ(maxNoteSortOrderForEntityUUID(production, QStringLiteral("scene")), 7);

    RetainedRecords<Note> deleted(production);
    retainDeletedNotesForEntityUUID(production, deleted.list(), QStringLiteral("scene"));
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted.front()->key(), QStringLiteral("gone"));
    EXPECT_FALSE(production.cache(Note::tableDef()).contains(QStringLiteral("gone")));
}

}  // namespace
}  // namespace kestrin
