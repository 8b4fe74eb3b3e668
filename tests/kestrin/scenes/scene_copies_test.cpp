// A scene's character lists, revision text and its two copies on a real file: the copy of a scene
// gets rows of its own and leaves the source's records as they are; a breakdown merged twice
// adds nothing the second time.

#include "kestrin/scenes/scene_copies.h"

#include "kestrin/crew/current_user.h"
#include "kestrin/records/scene_note.h"
#include "kestrin/scenes/scene_note_repository.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/production_file.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::SceneRow;

// Checks the texts that describe a scene and the two ways of copying one scene's content to
// another. SetUp stores a filled "source" and an almost empty "target" in the same revision. The
// tests get them through scene(), which retains a record and keeps it in a list that TearDown
// releases. The copy fills the target record in memory but writes the dependent rows to the file,
// so the tests look at both places. The breakdown merge is judged by row counts alone.
class SceneCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        tarvo::test::insertScriptRevision(file, "rev", "ep", 1);
        SceneRow source("source", "rev", "12", 4);
        source.scriptDay = "D2";
        source.eighths = 9;
        tarvo::test::insertScene(file, source);
        // The flag is set on the source so that the copy test can see that it is not handed on.
        file.execute("UPDATE tblScene SET PlaceholderSceneFlag = 1 WHERE SceneUUID = 'source'");
        tarvo::test::insertScene(file, SceneRow("target", "rev", "", 5));
    }

    // Each call retains the record once more and notes it in the held list. That lets a test write
    // *scene("source") in the middle of an expression without losing the record or having to
    // release it.
    ScenePtr scene(const char* key) {
        auto record = retainRecordForUUID<Scene>(file.production(), key);
        held.push_back(record);
        return record;
    }

    // Runs before the members are destroyed, so the production is still there when the records are
    // given back to it.
    void TearDown() override { releaseRecords(file.production(), held, false); }

    qint64 count(const char* sql) { return file.queryInteger(sql); }

    tarvo::test::ProductionFile file;
    RecordList<Scene> held;
};

TEST_F(SceneCopiesTest, CharacterListsWithTheirMarks) {
    const struct {
        const char* key;
        const char* number;
        const char* name;
        qint64 kind;
    } characters[] = {{"joe", "1", "JOE", 1}, {"ann", "4", "ANN", 2}, {"man", "7", "MAN", 3}};
    // The three characters differ in the kind of their link, 1, 2 and 3, which alone decides the
    // mark behind each.
    for (const auto& character : characters) {
        tarvo::test::insertCharacter(file, character.key, character.number, character.name);
        tarvo::test::linkCharacter(file, QStringLiteral("link-%1").arg(character.key), "source",
                                   character.key, character.kind);
    }
    // Kind 1 has no mark and kind 2 has "(os)" in both lists. Kind 3 has a different mark in each,
    // so the two texts cannot be derived from one another.
    EXPECT_EQ(characterNumbersInScene(*scene("source")),
              QStringLiteral("1,4(os),7(NONSPEAKINGSHORT)"));
    EXPECT_EQ(characterNamesInScene(*scene("source")), QStringLiteral("JOE,ANN (os),MAN (ns)"));
    // A scene without characters gives an empty text, with no stray comma.
    EXPECT_EQ(characterNamesInScene(*scene("target")), QString());
}

TEST_F(SceneCopiesTest, RevisionWithItsDate) {
    // The first day of year 1 stands for no date: the title then comes alone, without the dash.
    file.execute(
        "UPDATE tblScriptRevision SET Title = 'Blue', RevisionDate = '0001-01-01 "
        "00:00:00'");
    EXPECT_EQ(revisionWithDate(*scene("source")), QStringLiteral("Blue"));
    file.execute("UPDATE tblScriptRevision SET RevisionDate = '2024-03-05 00:00:00'");
    const QString text = revisionWithDate(*loadRecord<Scene>(file.production(), "source"));
    // The form of the date is left open. "Blue - " is 7 characters long, so a longer text shows
    // that something follows the dash.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Blue - "))) << text.toStdString();
    EXPECT_GT(text.size(), 7);
}

TEST_F(SceneCopiesTest, CopyGetsRowsOfItsOwnAndLeavesTheSourcesRecords) {
    file.execute("INSERT INTO tblNote (NoteUUID, Note) VALUES ('note', 'bring rain')");
    file.execute(
        "INSERT INTO tblSceneNote (SceneNoteUUID, SceneUUID, SceneNoteType, NoteUUID) "
        "VALUES ('filed', 'source', 2, 'note')");
    file.execute(
        "INSERT INTO tblSceneCredited (SceneCreditedUUID, SceneUUID, EighthsCredited) "
        "VALUES ('credit', 'source', 3)");
    tarvo::test::insertCharacter(file, "joe", "1", "JOE");
    tarvo::test::linkCharacter(file, "link", "source", "joe", 1);
    // Records of the source that others hold keep their keys.
    RetainedRecords<SceneNote> sourceNotes(file.production());
    // The source's note record is held during the copy. If the copy gave this very record a new
    // key or scene instead of making another, the two checks on it below would fail.
    retainSceneNotesForSceneUUID(file.production(), sourceNotes.list(), "source");

    const auto target = scene("target");
    ASSERT_TRUE(copyFromScene(*target, *scene("source")));
    EXPECT_EQ(target->sceneNumber(), QStringLiteral("12"));
    EXPECT_EQ(target->scriptDay(), QStringLiteral("D2"));
    // The source has 1 here. The copy takes number and day but does not become a placeholder.
    EXPECT_EQ(target->placeholderSceneFlag(), 0);
    // The changed number is marked dirty on the record, which is still unsaved: the last check
    // finds the old empty number in the file.
    EXPECT_TRUE(target->sceneNumberIsDirty());
    EXPECT_FALSE(target->sortOrderIsDirty() && target->sortOrder() == 5);
    EXPECT_EQ(sourceNotes.front()->key(), QStringLiteral("filed"));
    EXPECT_EQ(sourceNotes.front()->sceneUUID(), QStringLiteral("source"));
    // The first three queries look for the target's new rows, the last three for the source's old
    // ones under their old keys. A count of 1 in each rules out both rows that were moved and rows
    // copied twice. The note itself is shared, as both scene notes point to the same NoteUUID.
    for (const char* sql :
         {"SELECT COUNT(*) FROM tblSceneNote WHERE SceneUUID = 'target' AND NoteUUID = 'note'",
          "SELECT COUNT(*) FROM tblSceneCredited WHERE SceneUUID = 'target' AND EighthsCredited = "
          "3",
          "SELECT COUNT(*) FROM tblCharacterInScene WHERE SceneUUID = 'target' AND CharacterUUID "
          "= 'joe'",
          "SELECT COUNT(*) FROM tblSceneNote WHERE SceneNoteUUID = 'filed' AND SceneUUID = "
          "'source'",
          "SELECT COUNT(*) FROM tblSceneCredited WHERE SceneCreditedUUID = 'credit' AND SceneUUID "
          "= 'source'",
          "SELECT COUNT(*) FROM tblCharacterInScene WHERE CharacterInSceneUUID = 'link' AND "
          "SceneUUID = 'source'"}) {
        EXPECT_EQ(count(sql), 1) << sql;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblScene WHERE SceneUUID = 'target' AND SceneNumber = "
                    "''"),
              1);  // the copy itself is written by its caller
}

TEST_F(SceneCopiesTest, BreakdownMergedTwiceAddsNothingTheSecondTime) {
    ASSERT_TRUE(setCurrentUserForTarvoSystemUserUUID(
        file.production(), QString::fromLatin1(tarvo::test::ProductionFile::kOwnerUserUUID)));
    file.execute("UPDATE tblParticipant SET DepartmentUUID = 'art'");
    // The department is set on the user in memory as well as in the participant row above. It
    // matches the owner of "section" but not that of "foreign".
    file.production().currentUser()->setDepartmentUUID(QStringLiteral("art"));
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "StripDepartmentOwnerDepartmentUUID) VALUES ('section', 'source', 'props', "
        "'art'), ('foreign', 'source', 'sound', 'other')");
    file.execute(
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
        "StripDepartmentUUID, ElementUUID) VALUES ('cup', 'section', 'cup-element'), "
        "('mic', 'foreign', 'mic-element')");
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note) VALUES ('n', 'section', 'Keep "
        "it dry')");
    // The second run finds the target already filled and has to recognise the section, its element
    // and its note as present.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(copyBreakdownFromScene(*scene("target"), *scene("source")));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStripDepartment WHERE StripUUID = 'target' AND "
                    "DepartmentUUID = 'props' AND StripDepartmentOwnerDepartmentUUID = 'art'"),
              1);
    // One section in all means that "foreign", owned by another department, was not copied.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStripDepartment WHERE StripUUID = 'target'"), 1);
    // One row of the source and one of the target. A second run that added again would give 3, and
    // the same holds for the note below.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE ElementUUID = "
                    "'cup-element'"),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNote WHERE Note = 'Keep it dry'"), 2);
}

}  // namespace
}  // namespace kestrin
