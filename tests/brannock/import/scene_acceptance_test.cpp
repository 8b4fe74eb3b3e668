// A changed scene that has camera lines drawn on it is kept as it is and listed as skipped, also
// when every part of its lines has been deleted since; a scene without any gets a new version.

#include "import_test_file.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

using Outcome = brannock::ScriptImportResult::Outcome;

TEST(SceneAcceptance, ASceneWithCameraLinesEverDrawnOnItIsKeptAndSkipped) {
    const struct {
        const char* name;
        const char* partDeletedFlag;  // nullptr: the scene has no camera line part
        bool skipped;
    } cases[] = {
        {"NoLines", nullptr, false},
        {"LiveLine", "0", true},
        {"DeletedLine", "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportTestFile file;
        kestrin::SchedulingDatabaseTables::createInitialOskelarTables(file.file.database());
        file.addRevision();
        ASSERT_EQ(file.runImport(headingAndActionScript({{"11", 1, {}}, {"12", 1, {}}})).outcome,
                  Outcome::Imported);
        const QString scene = file.text(
            "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '12' AND CurrentVersionFlag = 1");
        ASSERT_FALSE(scene.isEmpty());
        if (c.partDeletedFlag) {
            file.file.execute(
                "INSERT INTO tblCameraLinePart (CameraLinePartUUID, CameraLineUUID, SceneUUID, "
                "DeletedFlag) VALUES ('part', 'line', ?, ?)",
                {scene, QString::fromLatin1(c.partDeletedFlag)});
        }

        file.addRevision(QStringLiteral("BLUE"));
        const brannock::ScriptImportResult again =
            file.runImport(headingAndActionScript({{"11", 1, {}}, {"12", 1, "INT. HALL - NIGHT"}}));
        ASSERT_EQ(again.outcome, Outcome::Imported);
        EXPECT_EQ(again.skippedScenes, c.skipped ? QStringList{"12"} : QStringList());
        // A kept scene reads as before, with no earlier version beside it.
        EXPECT_EQ(
            file.text("SELECT ScriptText FROM tblScriptPart WHERE SceneUUID = ? AND "
                      "DeletedFlag = 0 ORDER BY PageOrder LIMIT 1",
                      {scene}),
            c.skipped ? QStringLiteral("INT. ROOM 12 - DAY") : QStringLiteral("INT. HALL - NIGHT"));
        EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScene WHERE CurrentVersionFlag = 0"),
                  c.skipped ? 0 : 1);
    }
}

}  // namespace

}  // namespace tarvo::test
