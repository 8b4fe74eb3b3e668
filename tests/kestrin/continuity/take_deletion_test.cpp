// The delete of a take with what hangs on it, found by query: every clip of every camera setting
// link of the take, the settings no other take uses, the take's camera line for the row's camera,
// and the notes, changes and lines its links alone kept alive.

#include "kestrin/continuity/take_deletion.h"

#include "kestrin/continuity/camera_line_deletion.h"
#include "kestrin/continuity/roll_finders.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "recorded_shot.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Checks which rows carry the deleted flag after a take, a take's drawings or a camera line has
// been deleted. The tests start from the rows of a fresh test::RecordedShot, run their delete
// steps through deleteInOneUnit and read the result back with flag: 1 for a row that had to go, 0
// for one that had to stay. The zeros matter as much as the ones, because they catch a delete that
// reaches into rows other takes still use.
class TakeDeletion : public testing::Test {
protected:
    // Deletes through the step, committing its unit; answers whether that was kept.
    template <class Step>
    bool deleteInOneUnit(Step step) {
        // Declared before the grouped deletes that are built on it, so that it is destroyed after
        // them.
        UnitOfWork unit(production);
        GroupedDeletes deletes(unit, stringWithUUID());
        // The commit is skipped when the step answers false, so a false result can mean a failed
        // step or a failed commit.
        return step(deletes) && deletes.commit();
    }

    qint64 flag(const char* table, const char* column, const char* key) {
        return shot.deletedFlagOf(table, column, key);
    }

    // Has to stay above production, which is initialized from it: members are initialized in the
    // order of their declaration.
    test::RecordedShot shot;
    Production& production = shot.file.production();
};

TEST_F(TakeDeletion, TheTakesOtherClipsAndUnsharedSettingsGoWithIt) {
    // The roll must count as used beforehand, or the later check that it is unused would pass
    // without the delete having done anything.
    ASSERT_TRUE(cameraRollUsed(production, QStringLiteral("roll2")));
    EXPECT_TRUE(deleteInOneUnit([&](GroupedDeletes& deletes) {
        return deleteTakeUsingCompleteClip(production, QStringLiteral("t1"), QStringLiteral("c1"),
                                           QStringLiteral("cam"), deletes);
    }));
    // Only c1 is named in the call; c3 and c4 have to be found by the delete itself.
    for (const char* clip : {"c1", "c3", "c4"}) {
        EXPECT_EQ(flag("tblClip", "ClipUUID", clip), 1) << clip;
    }
    // c2 goes with take t2, as the next test shows, so deleting t1 must leave it.
    EXPECT_EQ(flag("tblClip", "ClipUUID", "c2"), 0);
    EXPECT_FALSE(cameraRollUsed(production, QStringLiteral("roll2")));
    EXPECT_EQ(flag("tblCameraSetting", "CameraSettingUUID", "shared"), 0);
    EXPECT_EQ(flag("tblCameraSetting", "CameraSettingUUID", "own"), 1);
    EXPECT_EQ(flag("tblTakeCameraSetting", "TakeCameraSettingUUID", "tcs1"), 1);
    EXPECT_EQ(flag("tblTakeCameraSetting", "TakeCameraSettingUUID", "tcs2"), 0);
    EXPECT_EQ(flag("tblTake", "TakeUUID", "t1"), 1);
    EXPECT_EQ(flag("tblCameraLine", "CameraLineUUID", "line1"), 1);
    EXPECT_EQ(flag("tblCameraLinePart", "CameraLinePartUUID", "p2"), 1);
    EXPECT_EQ(flag("tblCameraLine", "CameraLineUUID", "line2"), 0);
    EXPECT_EQ(flag("tblActionNote", "ActionNoteUUID", "only"), 1);
    EXPECT_EQ(flag("tblActionNote", "ActionNoteUUID", "sharednote"), 0);
    EXPECT_EQ(flag("tblActionNote", "ActionNoteUUID", "first"), 0);
    EXPECT_EQ(flag("tblSceneLine", "SceneLineUUID", "drawn"), 1);
    EXPECT_EQ(flag("tblSceneLine", "SceneLineUUID", "shareddrawn"), 0);
    // Only the first row spells out std::tuple: the element type is deduced from it and the braced
    // rows are converted to it. The delete must not climb to the shot, camera or slate, and the
    // photo and arrow rows keep their flag too.
    for (const auto& [table, column, key] :
         {std::tuple{"tblShot", "ShotUUID", "shot"},
          {"tblCamera", "CameraUUID", "cam"},
          {"tblSlate", "SlateUUID", "slate"},
          {"tblTakePhoto", "TakePhotoUUID", "photo"},
          {"tblSceneArrowTake", "SceneArrowTakeUUID", "r-arrow"}}) {
        EXPECT_EQ(flag(table, column, key), 0) << key;
    }
}

TEST_F(TakeDeletion, ARowWithoutClipOrCameraLeavesTheCameraLines) {
    EXPECT_TRUE(deleteInOneUnit([&](GroupedDeletes& deletes) {
        // Both keys are null, yet c2 still has to go, so the clips are found from the take and not
        // from the key passed in.
        return deleteTakeUsingCompleteClip(production, QStringLiteral("t2"), QString(), QString(),
                                           deletes);
    }));
    EXPECT_EQ(flag("tblTake", "TakeUUID", "t2"), 1);
    EXPECT_EQ(flag("tblClip", "ClipUUID", "c2"), 1);
    EXPECT_EQ(flag("tblDialogChange", "DialogChangeUUID", "change"), 1);
    EXPECT_EQ(flag("tblDialogChange", "DialogChangeUUID", "sharedchange"), 0);
    EXPECT_EQ(flag("tblCameraSetting", "CameraSettingUUID", "shared"), 0);
    EXPECT_EQ(flag("tblCameraLine", "CameraLineUUID", "line2"), 0);
    EXPECT_EQ(flag("tblCameraLinePart", "CameraLinePartUUID", "p3"), 0);
}

TEST_F(TakeDeletion, ALinkDeletedAMomentAgoNoLongerKeepsItsLineAlive) {
    // Both links of the shared line go in one unit: the line goes with the second.
    EXPECT_TRUE(deleteInOneUnit([&](GroupedDeletes& deletes) {
        // The first step alone leaves shareddrawn, because o1 still links it. The second must see
        // the first step's link as deleted although nothing is committed yet.
        return deleteDrawingsForTakeUUID(production, QStringLiteral("t1"), deletes) &&
               deleteDrawingsForTakeUUID(production, QStringLiteral("o1"), deletes);
    }));
    EXPECT_EQ(flag("tblSceneLine", "SceneLineUUID", "shareddrawn"), 1);
    EXPECT_EQ(flag("tblSceneLine", "SceneLineUUID", "drawn"), 1);
}

TEST_F(TakeDeletion, ACameraLineGoesWithItsCameraAndWhatTheCameraRecorded) {
    shot.file.execute(
        "INSERT INTO tblCamera (CameraUUID, ShotUUID, SetupUUID) VALUES ('second', 'shot', "
        "'cam')");
    EXPECT_TRUE(deleteInOneUnit([&](GroupedDeletes& deletes) {
        return deleteCameraLineUUID(production, QStringLiteral("line1"), deletes);
    }));
    for (const auto& [table, column, key] :
         {std::tuple{"tblCamera", "CameraUUID", "cam"},
          {"tblCameraSetting", "CameraSettingUUID", "shared"},
          {"tblCameraSetting", "CameraSettingUUID", "own"},
          {"tblTakeCameraSetting", "TakeCameraSettingUUID", "tcs2"},
          {"tblClip", "ClipUUID", "c2"},
          {"tblClip", "ClipUUID", "c4"},
          {"tblCameraLinePart", "CameraLinePartUUID", "p1"},
          {"tblCameraLine", "CameraLineUUID", "line1"}}) {
        EXPECT_EQ(flag(table, column, key), 1) << key;
    }
    EXPECT_EQ(flag("tblCameraLine", "CameraLineUUID", "line2"), 0);
    // Losing its camera's clips and settings does not delete the take itself.
    EXPECT_EQ(flag("tblTake", "TakeUUID", "t1"), 0);
    // The other camera's reference to the deleted one is reset to the text 0 instead of keeping
    // the old key.
    EXPECT_EQ(shot.file.queryText("SELECT SetupUUID FROM tblCamera WHERE CameraUUID = 'second'"),
              QStringLiteral("0"));
}

TEST_F(TakeDeletion, ACameraLineWhoseCameraIsGoneLosesOnlyItsPartsAndItself) {
    // Set by plain SQL, so nothing below the camera is deleted with it. The settings and clips
    // still at 0 afterwards show that the line's delete does not enter a camera already flagged.
    shot.file.execute("UPDATE tblCamera SET DeletedFlag = 1 WHERE CameraUUID = 'cam'");
    EXPECT_TRUE(deleteInOneUnit([&](GroupedDeletes& deletes) {
        return deleteCameraLineUUID(production, QStringLiteral("line1"), deletes);
    }));
    EXPECT_EQ(flag("tblCameraLine", "CameraLineUUID", "line1"), 1);
    EXPECT_EQ(flag("tblCameraLinePart", "CameraLinePartUUID", "p2"), 1);
    EXPECT_EQ(flag("tblCameraSetting", "CameraSettingUUID", "own"), 0);
    EXPECT_EQ(flag("tblClip", "ClipUUID", "c1"), 0);
}

}  // namespace
}  // namespace kestrin
