/*
 * Decides in a single query whether a note's links cover a scene, by comparing the number of the
 * scene's live takes with the number of those takes that the links name.
 */
#include "kestrin/continuity/action_note_all_takes.h"

#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// 1 or 0. The links of both kinds are read together: a key names one note or one change.
const FinderText kLinksNameAllTakesOfScene(
    "WITH sceneTakes AS (SELECT DISTINCT tblTake.TakeUUID FROM tblShotScene JOIN tblShot ON "
    "tblShot.ShotUUID = tblShotScene.ShotUUID JOIN tblTake ON tblTake.ShotUUID = tblShot.ShotUUID "
    "WHERE tblShotScene.SceneUUID = ?1 AND tblShotScene.DeletedFlag = 0 AND tblShot.DeletedFlag = "
    "0 AND tblTake.DeletedFlag = 0), links AS (SELECT ActionNoteUUID AS LinkedUUID, TakeUUID, "
    "DeletedFlag FROM tblActionNoteTake UNION ALL SELECT DialogChangeUUID, TakeUUID, DeletedFlag "
    "FROM tblDialogChangeTake) SELECT (SELECT COUNT(*) FROM sceneTakes) > 0 AND (SELECT COUNT(*) "
    "FROM sceneTakes) = (SELECT COUNT(DISTINCT TakeUUID) FROM links WHERE LinkedUUID = ?2 AND "
    "DeletedFlag = 0 AND TakeUUID IN (SELECT TakeUUID FROM sceneTakes))");

}  // namespace

bool takeLinksNameAllTakesOfScene(Production& production, const QString& linkedUUID,
                                  const QString& sceneUUID) {
    // The scene binds to ?1 and the note or change to ?2; swapped keys would simply find no match.
    // For a scene with takes A, B and C and links to A, B and D, D is filtered out and 2 is
    // compared with 3, so the answer is no.
    return countIsPositive(production, kLinksNameAllTakesOfScene, {sceneUUID, linkedUUID});
}

}  // namespace kestrin
