// A scene renumbered on a real production file with the titles of its strips following; a strip
// title refused inside SQLite leaves the scene and its strips as the file holds them.

#include "kestrin/scenes/scene_renumbering.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "support/files/strips_fixture.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(SceneRenumbering, AFailedStripTitleLeavesSceneAndStripsAsTheyWere) {
    tarvo::test::StripsFixture f;
    const QString sceneUUID = f.addScene(QStringLiteral("12"), 1);
    const auto strip = f.addStrip(QStringLiteral("12 pt1"));
    f.linkScene(strip->stripUUID(), sceneUUID, 1);
    const auto scene = getRecordForUUID<Scene>(f.production(), sceneUUID);
    ASSERT_TRUE(scene);
    f.file().execute(
        "CREATE TRIGGER refuseTitle BEFORE UPDATE OF Title ON tblStrip "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    tarvo::test::LogCapture log;
    {
        UnitOfWork work(f.production());
        EXPECT_EQ(changeSceneNumber(f.production(), scene, QStringLiteral("13"), work),
                  SceneNumberChange::Failed);
        EXPECT_FALSE(work.commit());
    }
    EXPECT_EQ(scene->sceneNumber(), QStringLiteral("12"));
    EXPECT_EQ(strip->title(), QStringLiteral("12 pt1"));
    EXPECT_EQ(
        f.file().queryText("SELECT SceneNumber FROM tblScene WHERE SceneUUID = ?", {sceneUUID}),
        QStringLiteral("12"));

    f.file().execute("DROP TRIGGER refuseTitle");
    UnitOfWork work(f.production());
    EXPECT_EQ(changeSceneNumber(f.production(), scene, QStringLiteral("13"), work),
              SceneNumberChange::Changed);
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {strip->stripUUID()}),
        QStringLiteral("13 pt1"));
}

}  // namespace
}  // namespace kestrin
