// The scene header edits that reach the strips, on a real file in one unit of work: the script day
// in the scene and each strip, announced per strip once after commit; the length passed to the
// only strip; a write refused part-way (the second strip, a read-only connection) leaving the file
// and the records in memory as they were and nothing announced.

#include "kestrin/scenes/scene_header_edits.h"

#include "kestrin/strips/strip_changes.h"
#include "support/files/refused_writes.h"
#include "support/files/strips_fixture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kestrin {
namespace {

using tarvo::test::SignalRecorder;
using tarvo::test::StripsFixture;

// Scene 12 on strips a and b, its script day "D1".
class SceneHeaderEditsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString sceneUUID = f.addScene(QStringLiteral("12"), 1);
        f.file().execute("UPDATE tblScene SET ScriptDay = 'D1' WHERE SceneUUID = ?", {sceneUUID});
        for (const char* title : {"a", "b"}) {
            const auto strip = f.addStrip(QString::fromLatin1(title));
            f.linkScene(strip->stripUUID(), sceneUUID, 1);
            strips.push_back(getRecordForUUID<Strip>(f.production(), strip->stripUUID()));
        }
        scene = getRecordForUUID<Scene>(f.production(), sceneUUID);
        ASSERT_TRUE(scene);
    }

    bool scriptDay(const QString& day) {
        UnitOfWork work(f.production());
        if (!changeScriptDay(scene, day, strips, work) || !work.commit()) {
            work.rollback();
            return false;
        }
        return true;
    }
    // The script day of the scene and each strip's continuity day, in the file.
    QString stored() {
        return f.file().queryText("SELECT ScriptDay FROM tblScene") + "/" +
               f.file().queryText(
                   "SELECT GROUP_CONCAT(ContinuityDay, ',') FROM (SELECT ContinuityDay FROM "
                   "tblStrip ORDER BY Title)");
    }
    // The same as the records in memory hold it.
    QString held() {
        return scene->scriptDay() + "/" + strips[0]->continuityDay() + "," +
               strips[1]->continuityDay();
    }

    StripsFixture f;
    ScenePtr scene;
    RecordList<Strip> strips;
};

TEST_F(SceneHeaderEditsTest, TheScriptDayReachesEveryStripAnnouncedOnceEachAfterCommit) {
    bool afterCommit = true;
    SignalRecorder spy(f.production().changes<StripChanges>(),
                       &StripChanges::stripContinuityDayChanged, [&](const auto&) {
                           afterCommit = afterCommit &&
                                         sqlite3_get_autocommit(f.production().database()) != 0 &&
                                         stored() == QStringLiteral("D2/D2,D2");
                       });
    ASSERT_TRUE(scriptDay(QStringLiteral("D2")));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(afterCommit);
    EXPECT_EQ(held(), QStringLiteral("D2/D2,D2"));
}

TEST_F(SceneHeaderEditsTest, AWriteRefusedPartWayLeavesFileAndMemoryAsTheyWere) {
    // The last write: strip b.
    const char* trigger =
        "CREATE TRIGGER refuse BEFORE UPDATE OF ContinuityDay ON tblStrip WHEN NEW.Title = 'b' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END";
    tarvo::test::forEachRefusedWrite(f.file(), trigger, [&] {
        const QString before = stored();
        SignalRecorder spy(f.production().changes<StripChanges>(),
                           &StripChanges::stripContinuityDayChanged);
        EXPECT_FALSE(scriptDay(QStringLiteral("D9")));
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(held(), before);
        EXPECT_EQ(spy.count(), 0);
    });
}

TEST_F(SceneHeaderEditsTest, TheLengthReachesOnlyTheSceneOfSeveralStrips) {
    UnitOfWork work(f.production());
    ASSERT_TRUE(changeScriptedEighths(f.production(), scene, 12, work));
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(f.file().queryInteger("SELECT ScriptedEighths FROM tblScene"), 12);
    EXPECT_EQ(f.file().queryInteger("SELECT COUNT(*) FROM tblStrip WHERE StripEighths = 12"), 0);
}

TEST_F(SceneHeaderEditsTest, TheLengthOfASceneOnOneStripReachesTheStripAnnouncedAfterCommit) {
    const QString sceneUUID = f.addScene(QStringLiteral("13"), 2);
    const auto strip = f.addStrip(QStringLiteral("c"));
    f.linkScene(strip->stripUUID(), sceneUUID, 1);
    const ScenePtr only = getRecordForUUID<Scene>(f.production(), sceneUUID);
    ASSERT_TRUE(only);
    SignalRecorder changed(f.production().changes<StripChanges>(), &StripChanges::stripChanged);
    UnitOfWork work(f.production());
    ASSERT_TRUE(changeScriptedEighths(f.production(), only, 5, work));
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(f.file().queryInteger("SELECT StripEighths FROM tblStrip WHERE StripUUID = ?",
                                    {strip->stripUUID()}),
              5);
    EXPECT_EQ(changed.firstArguments(), std::vector<QString>{strip->stripUUID()});
}

}  // namespace
}  // namespace kestrin
