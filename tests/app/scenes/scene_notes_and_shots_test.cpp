// Notes and shots of a scene on real files: which notes a participant reads and may delete, the
// numbering of new notes after deleted ones and of new shots after every shot of the production,
// and a drag that renumbers a scene's notes.

#include "app/scenes/scene_notes_and_shots.h"

#include "app/common/drag_reorder.h"
#include "kestrin/continuity/scene_shot_repository.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/scene.h"
#include "support/files/scenes_test_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using kestrin::RecordList;

TEST(SceneNotesAndShots, NotesOfAParticipantAndTheirNumbering) {
    test::ScenesTestFile data;
    test::insertScriptRevision(data.file, QStringLiteral("rev"), data.firstEpisode(), 1);
    data.addScene(QStringLiteral("s"), QStringLiteral("rev"), QStringLiteral("1"), 1);
    const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(data.production(), "s");
    const auto user = data.production().currentUser();
    const QString me = user->participantUUID();
    // Four notes, one for each outcome: another's private note is hidden, another's public note is
    // shown, the user's own private note is shown, and the user's deleted note is hidden. The
    // deleted one has the highest sort order, 9, which matters for the numbering below.
    data.file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, PrivateFlag, NoteOwnerUUID, SortOrder, "
        "DeletedFlag) VALUES ('theirs', 's', 'A', 1, 'other', 1, 0), ('public', 's', 'B', 0, "
        "'other', 3, 0), ('mine', 's', 'C', 1, ?, 2, 0), ('gone', 's', 'D', 0, ?, 9, 1)",
        {me, me});

    RecordList<kestrin::Note> notes = notesForScene(data.production(), *scene, *user);
    ASSERT_EQ(notes.size(), 2u);
    // Rows come by sort order, so the user's note with 2 stands before the public one with 3,
    // although it was inserted later.
    EXPECT_EQ(notes[0]->key(), QStringLiteral("mine"));
    EXPECT_EQ(notes[1]->key(), QStringLiteral("public"));
    // A file owner has wider rights, so the flag is cleared to let authorship alone decide: being
    // able to read a public note doesn't allow deleting it. The flag is set again afterwards.
    user->setFileOwnerFlag(0);
    EXPECT_FALSE(userMayDeleteNote(*notes[1], *user));
    EXPECT_TRUE(userMayDeleteNote(*notes[0], *user));
    user->setFileOwnerFlag(1);

    const auto added = kestrin::addNoteForEntityUUID(
        data.production(), scene->sceneUUID(), user->participantUUID(), QStringLiteral("E"), false);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->sortOrder(), 10);  // after the deleted note's 9
    // The list was read before the note existed, so the note is appended by hand and starts as the
    // last row.
    notes.push_back(added);
    // The new note dropped before the first row: renumbered 1, 2, 3.
    moveDraggedRecords(notes, {QStringLiteral("Note:%1").arg(added->key())}, 0);
    {
        kestrin::UnitOfWork work(data.production());
        // Sort orders follow the list's positions: the new note gets 1, the user's 2 and the
        // public one 3. The commit is attempted only if the renumbering succeeded.
        ASSERT_TRUE(kestrin::renumberSortOrders(notes, work) && work.commit());
    }
    EXPECT_EQ(data.integer("SELECT SortOrder FROM tblNote WHERE NoteUUID = ?", {added->key()}), 1);
    EXPECT_EQ(data.integer("SELECT SortOrder FROM tblNote WHERE NoteUUID = 'public'"), 3);
    // Deleting flags the row and keeps it, so its sort order still counts when the next note is
    // numbered.
    ASSERT_TRUE(deleteNote(data.production(), added));
    EXPECT_EQ(data.integer("SELECT DeletedFlag FROM tblNote WHERE NoteUUID = ?", {added->key()}),
              1);
    kestrin::releaseRecords(data.production(), notes, false);
}

TEST(SceneNotesAndShots, NewShotsFollowEveryShotOfTheProduction) {
    test::ScenesTestFile data;
    test::insertScriptRevision(data.file, QStringLiteral("rev"), data.firstEpisode(), 1);
    data.addScene(QStringLiteral("s"), QStringLiteral("rev"), QStringLiteral("1"), 1);
    const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(data.production(), "s");
    // This shot belongs to another scene, so its 40 affects the new shot only if the highest order
    // is sought across the whole production: 40 + 1 = 41.
    data.file.execute(
        "INSERT INTO tblSceneShot (SceneShotUUID, SceneUUID, SortOrder) VALUES ('elsewhere', "
        "'other', 40)");
    auto shot = std::make_shared<kestrin::SceneShot>();
    shot->setSceneUUID(scene->sceneUUID());
    shot->setDescription(QStringLiteral("Wide"));
    // The first store of a new record inserts it and writes the sort order back to the same
    // object. Storing that object again below reports Saved, and the list still holds one shot.
    EXPECT_EQ(kestrin::storeSceneShot(data.production(), shot), kestrin::SceneShotStored::Inserted);
    EXPECT_EQ(shot->sortOrder(), 41);
    shot->setDescription(QStringLiteral("Wider"));
    EXPECT_EQ(kestrin::storeSceneShot(data.production(), shot), kestrin::SceneShotStored::Saved);
    // Numbering looks at the whole production but reading is limited to the scene, so the shot
    // with 40 isn't listed.
    RecordList<kestrin::SceneShot> shots = shotsForScene(data.production(), *scene);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->description(), QStringLiteral("Wider"));
    ASSERT_TRUE(kestrin::deleteSceneShot(data.production(), shots[0]));
    // Released before the variable is assigned again, since the new list would replace the
    // pointers the release needs.
    kestrin::releaseRecords(data.production(), shots, false);
    shots = shotsForScene(data.production(), *scene);
    EXPECT_TRUE(shots.empty());
}

}  // namespace
}  // namespace tarvo
