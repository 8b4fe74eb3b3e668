// The delete of an episode's last script revision on a real file, in one unit of work: the scene
// versions it replaced current again with their strips, the changed characters announced once
// after commit; a write refused part-way (moving a strip, a read-only connection) leaving the file
// and the records in memory as they were and nothing announced.

#include "brannock/import/script_revision_deletion.h"

#include "brannock/import/production_reload.h"
#include "import_test_file.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/records/scene.h"
#include "support/files/refused_writes.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tarvo::test {
namespace {

// The radio-studio script imported as WHITE, then as BLUE with scene 2's dialogue changed.
class ScriptRevisionDeletionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QByteArray script = radioStudioWithLockedPage();
        file.addRevision(QStringLiteral("WHITE"));
        ASSERT_EQ(file.runImport(parsedFinalDraft(script)).outcome,
                  brannock::ScriptImportResult::Outcome::Imported);
        brannock::reloadProductionFromFile(file.production());
        scene2 = current2();
        strip2 = file.text("SELECT StripUUID FROM tblStrip WHERE Title = '2'");
        QByteArray changed = script;
        changed.replace("Maybe there's a job for me here.", "Maybe there's no job for me here.");
        file.addRevision(QStringLiteral("BLUE"));
        ASSERT_EQ(file.runImport(parsedFinalDraft(changed)).outcome,
                  brannock::ScriptImportResult::Outcome::Imported);
        brannock::reloadProductionFromFile(file.production());
        // The changed scene keeps its row; the version it replaced is a row of its own.
        earlier = file.text(
            "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '2' AND CurrentVersionFlag = 0");
        ASSERT_FALSE(earlier.isEmpty());
        ASSERT_EQ(current2(), scene2);
    }

    QString current2() {
        return file.text(
            "SELECT SceneUUID FROM tblScene WHERE SceneNumber = '2' AND CurrentVersionFlag = 1 "
            "AND DeletedFlag = 0");
    }
    bool deleteLast() {
        kestrin::UnitOfWork work(file.production());
        if (!brannock::deleteLastScriptRevision(file.production(), file.episodeUUID(), work) ||
            !work.commit()) {
            work.rollback();
            return false;
        }
        return true;
    }

    ImportTestFile file;
    QString scene2;   // scene 2, current
    QString earlier;  // the version of scene 2 that BLUE replaced
    QString strip2;
};

TEST_F(ScriptRevisionDeletionTest, TheEarlierVersionsComeBackAndTheCharactersAreAnnouncedOnce) {
    bool afterCommit = true;
    SignalRecorder spy(file.production().changes<kestrin::CastChanges>(),
                       &kestrin::CastChanges::charactersChanged, [&](const std::tuple<>&) {
                           afterCommit = afterCommit &&
                                         sqlite3_get_autocommit(file.file.database()) != 0 &&
                                         current2() == earlier;
                       });
    ASSERT_TRUE(deleteLast());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(afterCommit);
    EXPECT_EQ(current2(), earlier);
    EXPECT_EQ(file.integer("SELECT DeletedFlag FROM tblScene WHERE SceneUUID = ?", {scene2}), 1);
    EXPECT_EQ(
        file.text("SELECT StripUUID FROM tblStripScene WHERE SceneUUID = ? AND DeletedFlag = 0",
                  {earlier}),
        strip2);
    EXPECT_EQ(file.integer("SELECT COUNT(*) FROM tblScriptRevision WHERE DeletedFlag = 0"), 1);
    const auto restored = kestrin::getRecordForUUID<kestrin::Scene>(file.production(), earlier);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->currentVersionFlag(), 1);
}

TEST_F(ScriptRevisionDeletionTest, AWriteRefusedPartWayLeavesFileAndMemoryAsTheyWere) {
    // After scene 2's earlier version was made current: its strip's move.
    const char* trigger =
        "CREATE TRIGGER refuse BEFORE UPDATE OF SceneUUID ON tblStripScene BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END";
    forEachRefusedWrite(file.file, trigger, [&] {
        // What a window holds: the earlier version of scene 2.
        kestrin::RetainedRecords<kestrin::Scene> held(file.production());
        held.list().push_back(
            kestrin::retainRecordForUUID<kestrin::Scene>(file.production(), earlier));
        ASSERT_TRUE(held.list().front());
        const QString before = file.snapshot();
        SignalRecorder spy(file.production().changes<kestrin::CastChanges>(),
                           &kestrin::CastChanges::charactersChanged);
        EXPECT_FALSE(deleteLast());
        EXPECT_EQ(file.snapshot(), before);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(held.list().front()->currentVersionFlag(), 0);
        const auto shown = kestrin::getRecordForUUID<kestrin::Scene>(file.production(), earlier);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->currentVersionFlag(), 0);
    });
}

}  // namespace
}  // namespace tarvo::test
