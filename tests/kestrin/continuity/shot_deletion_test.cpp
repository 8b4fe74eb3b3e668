// The delete of a whole shot and of one link of a shot to a scene: what goes, what stays, one
// delete group for the change log, and a write refused half-way leaving rows and caches as they
// were.

#include "kestrin/continuity/shot_deletion.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/shot.h"
#include "kestrin/records/take.h"
#include "recorded_shot.h"

#include "support/files/refused_writes.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Names rows by table, key column and key, so that one loop can check the deleted flag of many
// tables. Tests delete through deleteShot or deleteShotScene on a recorded shot, then read flags,
// change log counts or cached records back. The two constant lists describe a full shot delete,
// while the scene link test has its own lists because its reach differs. The refusal tests make a
// trigger abort one write and expect the whole delete to be undone.
struct Row {
    const char* table;
    const char* keyColumn;
    const char* key;
};

// Everything recorded under the shot.
constexpr Row kRowsOfTheShot[] = {
    {"tblShot", "ShotUUID", "shot"},
    {"tblTake", "TakeUUID", "t1"},
    {"tblTake", "TakeUUID", "t2"},
    {"tblCamera", "CameraUUID", "cam"},
    {"tblCameraSetting", "CameraSettingUUID", "shared"},
    {"tblCameraSetting", "CameraSettingUUID", "own"},
    {"tblTakeCameraSetting", "TakeCameraSettingUUID", "tcs1"},
    {"tblTakeCameraSetting", "TakeCameraSettingUUID", "tcs1b"},
    {"tblTakeCameraSetting", "TakeCameraSettingUUID", "tcs2"},
    {"tblClip", "ClipUUID", "c1"},
    {"tblClip", "ClipUUID", "c2"},
    {"tblClip", "ClipUUID", "c3"},
    {"tblClip", "ClipUUID", "c4"},
    {"tblCameraLine", "CameraLineUUID", "line1"},
    {"tblCameraLine", "CameraLineUUID", "line2"},
    {"tblCameraLinePart", "CameraLinePartUUID", "p1"},
    {"tblCameraLinePart", "CameraLinePartUUID", "p2"},
    {"tblCameraLinePart", "CameraLinePartUUID", "p2-twin"},
    {"tblCameraLinePart", "CameraLinePartUUID", "p3"},
    {"tblSlate", "SlateUUID", "slate"},
    {"tblShotScene", "ShotSceneUUID", "ss"},
    {"tblActionNoteTake", "ActionNoteTakeUUID", "a-only"},
    {"tblActionNoteTake", "ActionNoteTakeUUID", "a-shared-1"},
    {"tblActionNoteTake", "ActionNoteTakeUUID", "a-first"},
    {"tblActionNote", "ActionNoteUUID", "only"},
    {"tblDialogChangeTake", "DialogChangeTakeUUID", "d-change"},
    {"tblDialogChangeTake", "DialogChangeTakeUUID", "d-shared-2"},
    {"tblDialogChange", "DialogChangeUUID", "change"},
    {"tblSceneLineTake", "SceneLineTakeUUID", "l-drawn"},
    {"tblSceneLineTake", "SceneLineTakeUUID", "l-shared-1"},
    {"tblSceneLine", "SceneLineUUID", "drawn"},
};

// What other shots keep alive, what a first-shot mark keeps, and what no delete reaches.
constexpr Row kRowsThatStay[] = {
    {"tblShot", "ShotUUID", "other"},
    {"tblTake", "TakeUUID", "o1"},
    {"tblCamera", "CameraUUID", "ocam"},
    {"tblClip", "ClipUUID", "oc"},
    {"tblCameraLine", "CameraLineUUID", "oline"},
    {"tblSlate", "SlateUUID", "oslate"},
    {"tblShotScene", "ShotSceneUUID", "oss"},
    {"tblActionNote", "ActionNoteUUID", "sharednote"},
    {"tblActionNote", "ActionNoteUUID", "first"},
    {"tblActionNote", "ActionNoteUUID", "bare"},
    {"tblActionNoteTake", "ActionNoteTakeUUID", "a-shared-o"},
    {"tblDialogChange", "DialogChangeUUID", "sharedchange"},
    {"tblSceneLine", "SceneLineUUID", "shareddrawn"},
    {"tblSceneArrow", "SceneArrowUUID", "arrow"},
    {"tblSceneArrowTake", "SceneArrowTakeUUID", "r-arrow"},
    {"tblTakePhoto", "TakePhotoUUID", "photo"},
};

class ShotDeletion : public testing::Test {
protected:
    // Takes a half-open range, so std::begin and std::end of an array fit directly. EXPECT_EQ lets
    // the loop run on after a mismatch, and the message names the row, so one run shows each wrong
    // flag.
    void expectFlags(const Row* begin, const Row* end, qint64 flag) {
        for (const Row* row = begin; row != end; ++row) {
            EXPECT_EQ(shot.deletedFlagOf(row->table, row->keyColumn, row->key), flag)
                << row->table << " " << row->key;
        }
    }

    // Must stay above production: members are initialised in order of declaration, and the
    // reference below is bound to this object's file.
    test::RecordedShot shot;
    Production& production = shot.file.production();
};

TEST_F(ShotDeletion, DeletesTheShotWithEverythingRecordedUnderItUnderOneGroup) {
    // Each test that expects logged deletes sets a published date before it deletes.
    production.setPublishedDate(QStringLiteral("01/09/2020"));
    EXPECT_TRUE(deleteShot(production, QStringLiteral("shot")));
    expectFlags(std::begin(kRowsOfTheShot), std::end(kRowsOfTheShot), 1);
    expectFlags(std::begin(kRowsThatStay), std::end(kRowsThatStay), 0);
    // Comparing the count with the length of the list catches a logged delete that neither list
    // mentions, which the flag checks alone would miss.
    EXPECT_EQ(shot.deleteRows(), static_cast<qint64>(std::size(kRowsOfTheShot)));
    EXPECT_EQ(shot.deleteGroups(), 1);
    // Looks for logged deletes that carry no group at all, in addition to the check that there is
    // one group.
    EXPECT_EQ(shot.file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = "
                                     "'D' AND DeleteGroupUUID = ''"),
              0);
}

TEST_F(ShotDeletion, HeldRecordsLeaveTheirCachesOnceTheDeleteIsKept) {
    // Holding the record keeps the object alive past the delete, so the test can look at the cache
    // and at the object separately.
    RetainedRecords<Take> held(production, queryForKey(Take::tableDef(), QStringLiteral("t1")));
    ASSERT_EQ(held.size(), 1u);
    ASSERT_TRUE(deleteShot(production, QStringLiteral("shot")));
    // The lookup by key no longer finds the take, yet the held object is still valid and its own
    // flag has changed to 1.
    EXPECT_EQ(recordForUUID<Take>(production, QStringLiteral("t1")), nullptr);
    EXPECT_EQ(held.front()->deletedFlag(), 1);
}

TEST_F(ShotDeletion, AnswersWhetherALiveShotWasDeleted) {
    shot.file.execute("INSERT INTO tblShot (ShotUUID, DeletedFlag) VALUES ('gone', 1)");
    // Only a live shot answers true: gone has its flag set already, unknown has no row, and an
    // empty key matches no live shot.
    const struct {
        const char* key;
        bool answer;
    } cases[] = {{"empty", true}, {"gone", false}, {"unknown", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(deleteShot(production, QString::fromLatin1(c.key)), c.answer);
    }
    // A shot with an empty slate text and no takes is deleted all the same.
    EXPECT_EQ(shot.deletedFlagOf("tblShot", "ShotUUID", "empty"), 1);
    // The count does not filter on DeletedFlag, so it covers t1, t2 and o1 whether live or
    // deleted.
    EXPECT_EQ(shot.file.queryInteger("SELECT COUNT(*) FROM tblTake"), 3);
}

TEST_F(ShotDeletion, AWriteRefusedHalfWayLeavesRowsAndCachesAsTheyWere) {
    production.setPublishedDate(QStringLiteral("01/09/2020"));
    // These records are held before the attempt so that the checks below can compare the cached
    // objects with them.
    RetainedRecords<Shot> heldShot(production,
                                   queryForKey(Shot::tableDef(), QStringLiteral("shot")));
    RetainedRecords<Take> heldTake(production, queryForKey(Take::tableDef(), QStringLiteral("t2")));
    ASSERT_EQ(heldShot.size(), 1u);
    ASSERT_EQ(heldTake.size(), 1u);
    // In SQLite, RAISE(ABORT) undoes only the statement that fired the trigger and leaves the
    // transaction open. Rows flagged by earlier statements go back only if the delete rolls back
    // as a whole, which the zero counts inside the callback check.
    tarvo::test::forEachRefusedWrite(
        shot.file,
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblSlate BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END",
        [&] {
            EXPECT_FALSE(deleteShot(production, QStringLiteral("shot")));
            EXPECT_EQ(shot.deletedRowsEverywhere(), 0);
            EXPECT_EQ(shot.deleteRows(), 0);
            // Compares pointers, not values: the cache must still hand out the very object that
            // was held, and not a copy read again from the file.
            EXPECT_EQ(recordForUUID<Shot>(production, QStringLiteral("shot")), heldShot.front());
            EXPECT_EQ(recordForUUID<Take>(production, QStringLiteral("t2")), heldTake.front());
            EXPECT_EQ(heldShot.front()->deletedFlag(), 0);
            EXPECT_EQ(heldTake.front()->deletedFlag(), 0);
        });
    // With the trigger out of the way, the same call must succeed, so the refused attempt may
    // leave nothing behind that blocks a second one.
    EXPECT_TRUE(deleteShot(production, QStringLiteral("shot")));
    EXPECT_EQ(shot.deletedFlagOf("tblSlate", "SlateUUID", "slate"), 1);
}

TEST_F(ShotDeletion, TheSceneLinkTakesTheLinksOfTheShotsTakesAndWhatOnlyTheyKeptAlive) {
    production.setPublishedDate(QStringLiteral("01/09/2020"));
    EXPECT_TRUE(deleteShotScene(production, QStringLiteral("ss")));
    // The shot and its takes stay, but the links from the takes to notes and dialog changes go,
    // along with a note or change left without a live link. The note bare is deleted here, whereas
    // a delete of the whole shot leaves it.
    const Row deleted[] = {
        {"tblShotScene", "ShotSceneUUID", "ss"},
        {"tblActionNoteTake", "ActionNoteTakeUUID", "a-only"},
        {"tblActionNoteTake", "ActionNoteTakeUUID", "a-shared-1"},
        {"tblActionNoteTake", "ActionNoteTakeUUID", "a-first"},
        {"tblActionNote", "ActionNoteUUID", "only"},
        {"tblActionNote", "ActionNoteUUID", "bare"},
        {"tblDialogChangeTake", "DialogChangeTakeUUID", "d-change"},
        {"tblDialogChangeTake", "DialogChangeTakeUUID", "d-shared-2"},
        {"tblDialogChange", "DialogChangeUUID", "change"},
    };
    // sharednote and sharedchange survive because a-shared-o and d-shared-o still link them to the
    // other shot. The note first survives although its link a-first is deleted.
    const Row kept[] = {
        {"tblShot", "ShotUUID", "shot"},
        {"tblTake", "TakeUUID", "t1"},
        {"tblTake", "TakeUUID", "t2"},
        {"tblShotScene", "ShotSceneUUID", "oss"},
        {"tblActionNote", "ActionNoteUUID", "sharednote"},
        {"tblActionNote", "ActionNoteUUID", "first"},
        {"tblActionNoteTake", "ActionNoteTakeUUID", "a-shared-o"},
        {"tblDialogChange", "DialogChangeUUID", "sharedchange"},
        {"tblDialogChangeTake", "DialogChangeTakeUUID", "d-shared-o"},
    };
    expectFlags(std::begin(deleted), std::end(deleted), 1);
    expectFlags(std::begin(kept), std::end(kept), 0);
    // Nine logged rows are expected, so a logged delete in a table absent from both lists fails
    // here.
    EXPECT_EQ(shot.deleteRows(), static_cast<qint64>(std::size(deleted)));
    EXPECT_EQ(shot.deleteGroups(), 1);
}

TEST_F(ShotDeletion, ASceneLinkThatIsNotLiveChangesNothing) {
    shot.file.execute("UPDATE tblShotScene SET DeletedFlag = 1 WHERE ShotSceneUUID = 'ss'");
    EXPECT_FALSE(deleteShotScene(production, QStringLiteral("ss")));
    EXPECT_FALSE(deleteShotScene(production, QStringLiteral("unknown")));
    // The single deleted row is the link flagged by the test itself, so neither call added
    // another.
    EXPECT_EQ(shot.deletedRowsEverywhere(), 1);
}

TEST_F(ShotDeletion, TheLinkToADeletedSceneGoesAlone) {
    // Flags every scene, which changes the outcome for the same link: the note only and the change
    // change, deleted in the test with a live scene, now stay.
    shot.file.execute("UPDATE tblScene SET DeletedFlag = 1");
    EXPECT_TRUE(deleteShotScene(production, QStringLiteral("ss")));
    EXPECT_EQ(shot.deletedFlagOf("tblShotScene", "ShotSceneUUID", "ss"), 1);
    EXPECT_EQ(shot.deletedFlagOf("tblActionNote", "ActionNoteUUID", "only"), 0);
    EXPECT_EQ(shot.deletedFlagOf("tblDialogChange", "DialogChangeUUID", "change"), 0);
    // The link accounts for the whole total, so the scenes flagged above add nothing to it.
    EXPECT_EQ(shot.deletedRowsEverywhere(), 1);  // the link alone
}

TEST_F(ShotDeletion, ASceneLinkDeleteRefusedHalfWayKeepsEveryRow) {
    // The row change in tblDialogChange is one that this delete has to flag, so the trigger is
    // sure to be reached. The link and the other rows must then be live again, whichever of them
    // were written before the refusal.
    tarvo::test::forEachRefusedWrite(
        shot.file,
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblDialogChange BEGIN SELECT RAISE(ABORT, "
        "'refused'); END",
        [&] {
            EXPECT_FALSE(deleteShotScene(production, QStringLiteral("ss")));
            EXPECT_EQ(shot.deletedRowsEverywhere(), 0);
        });
}

// Uses a bare file in place of the fixture, whose recorded shot would bring its tables along. Both
// deletes must answer false, and the missing tables must not show up as logged errors.
TEST(ShotDeletionWithoutTables, AnswersNoAndLogsNothing) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    tarvo::test::LogCapture log;
    EXPECT_FALSE(deleteShot(file.production(), QStringLiteral("shot")));
    EXPECT_FALSE(deleteShotScene(file.production(), QStringLiteral("ss")));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace kestrin
