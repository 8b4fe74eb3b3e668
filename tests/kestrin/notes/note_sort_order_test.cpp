// The numbering of a record's notes on a real file: the highest sort order counts deleted notes
// too and is taken as it stands, deleted notes come back as fresh records outside the cache, and
// notes of breakdown lines order by episode, scene and their own order.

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

    // Below zero the numbers are taken as they are: the next live place is one above the highest.
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, SortOrder, DeletedFlag) VALUES ('n1', 'low', "
        "-5, 0), ('n2', 'low', -3, 1)");
    EXPECT_EQ(maxNoteSortOrderForEntityUUID(production, QStringLiteral("low")), -3);
    EXPECT_EQ(nextNoteSortOrderForEntityUUID(production, QStringLiteral("low")), -4);
}

TEST(NoteSortOrder, BreakdownLineNotesByEpisodeThenSceneThenTheirOwnOrder) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblEpisode (EpisodeUUID, SortOrder) VALUES ('e1', 1), ('e2', 2), ('e2b', 2)");
    file.execute(
        "INSERT INTO tblScriptRevision (ScriptRevisionUUID, EpisodeUUID) VALUES ('r1', 'e1'), "
        "('r2', 'e2'), ('r2b', 'e2b')");
    file.execute(
        "INSERT INTO tblScene (SceneUUID, ScriptRevisionUUID, SortOrder) VALUES ('s1', 'r1', 1), "
        "('s2', 'r1', 2), ('s2b', 'r1', 2), ('s3', 'r2', 1), ('s4', 'r2b', 1)");
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID) VALUES ('d1', 's1'), "
        "('d2', 's2'), ('d2b', 's2b'), ('d3', 's3'), ('d4', 's4')");
    auto note = [](const char* line, qint64 order) {
        auto made = std::make_shared<Note>();
        made->setEntityUUID(QString::fromLatin1(line));
        made->setSortOrder(order);
        return made;
    };
    struct Case {
        NotePtr first;
        NotePtr second;
        int order;
    };
    const Case cases[] = {
        {note("d1", 2), note("d1", 1), 1},      // one scene: the notes' own order
        {note("d1", 9), note("d2", 1), -1},     // the scene of the lower sort order first
        {note("d2", 1), note("d2b", 1), 1},     // scenes of one sort order: the first after
        {note("d2b", 1), note("d2", 1), 1},     // whichever is the first
        {note("d3", 1), note("d1", 1), 1},      // the episode of the higher sort order after
        {note("d3", 1), note("d4", 1), 1},      // episodes of one sort order: the first after
        {note("d4", 1), note("d3", 1), 1},      //
        {note("gone", 1), note("d1", 1), 1},    // a line that can't be found goes last
        {note("gone", 1), note("gone", 2), 0},  //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sortNotesByStripDepartmentScene(production, *c.first, *c.second), c.order)
            << c.first->entityUUID().toStdString() << " " << c.second->entityUUID().toStdString();
    }
}

}  // namespace
}  // namespace kestrin
