/*
 * Runs each of the two deletes as one UnitOfWork wrapped in a GroupedDeletes with a freshly made
 * group key, and every helper removes rows through that one object. The helpers read the rows
 * first and then remove them, child rows before the row they hang from, and answer false as soon
 * as a removal fails. The public functions do not return at that point: they leave their loops and
 * still go through the final commit, whose answer is the caller's answer. Walking a shot goes from
 * the shot row to takes, cameras, slates and scene links; walking a scene link goes over the
 * scene's paragraphs.
 */
#include "kestrin/continuity/shot_deletion.h"

#include "kestrin/continuity/action_note_repository.h"
#include "kestrin/continuity/camera_line_part_repository.h"
#include "kestrin/continuity/camera_line_repository.h"
#include "kestrin/continuity/camera_repository.h"
#include "kestrin/continuity/camera_setting_finders.h"
#include "kestrin/continuity/dialog_change_repository.h"
#include "kestrin/continuity/dialog_change_take_repository.h"
#include "kestrin/continuity/grouped_deletes.h"
#include "kestrin/continuity/shot_repository.h"
#include "kestrin/continuity/slate_repository.h"
#include "kestrin/continuity/take_clip_finders.h"
#include "kestrin/continuity/take_deletion.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"

#include <QSet>

namespace kestrin {

namespace {

// The scene's live paragraphs in page order.
const FinderText kScriptPartsOfSceneInPageOrder(
    "SELECT ScriptPartUUID FROM tblScriptPart WHERE SceneUUID = ? AND DeletedFlag = 0 ORDER BY "
    "PageOrder");

// Both deletes end here, also after a failed step, so that the rollback is logged in one place;
// `what` only names the action in that message.
bool committed(GroupedDeletes& deletes, const char* what) {
    if (deletes.commit()) {
        return true;
    }
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error: the delete of the %1 was rolled back").arg(QLatin1String(what));
    return false;
}

// The camera's lines with their parts, its settings that no take's delete reached, and itself.
bool deleteCameraOfShot(Production& production, const CameraPtr& camera, GroupedDeletes& deletes) {
    // The parts of a line go before the line, and the lines before the camera. The first failed
    // removal ends the walk, as nothing can be committed after it.
    RetainedRecords<CameraLine> lines(production);
    retainCameraLinesForCameraUUID(production, lines.list(), camera->cameraUUID());
    for (const auto& line : lines) {
        RetainedRecords<CameraLinePart> parts(production);
        retainEveryCameraLinePartOfLine(production, parts.list(), line->cameraLineUUID());
        if (!deletes.removeAll(parts) || !deletes.remove(line)) {
            return false;
        }
    }
    RetainedRecords<CameraSetting> settings(production);
    retainCameraSettingsForCameraUUID(production, settings.list(), camera->cameraUUID());
    return deletes.removeAll(settings) && deletes.remove(camera);
}

// The links of the takes to the paragraph's notes and changes, then the notes (not marked first
// shot) and changes left without a live link.
template <class Linked, class Link, class RetainLinked, class RetainLinks, class Keeps>
bool deleteLinksOfTakes(Production& production, const QString& scriptPartUUID,
                        const QSet<QString>& takeUUIDs, GroupedDeletes& deletes,
                        RetainLinked retainLinked, RetainLinks retainLinks, Keeps keeps) {
    // Works for notes and changes alike: `retainLinked` finds the paragraph's records,
    // `retainLinks` the links of one record, and `keeps` says which records must stay even with no
    // link left.
    RetainedRecords<Linked> linked(production);
    retainLinked(production, linked.list(), scriptPartUUID);
    for (const auto& record : linked) {
        RetainedRecords<Link> links(production);
        retainLinks(production, links.list(), record->key());
        // Counts the links to takes outside the set. With takes T1 and T2 in the set, a note
        // linked to T1 and T9 loses the T1 link, ends with 1 and stays; a note linked to T1 alone
        // ends with 0 and goes, unless `keeps` holds it.
        qsizetype left = 0;
        for (const auto& link : links) {
            if (!takeUUIDs.contains(link->takeUUID())) {
                ++left;
            } else if (!deletes.remove(link)) {
                return false;
            }
        }
        if (left == 0 && !keeps(*record) && !deletes.remove(record)) {
            return false;
        }
    }
    return deletes.ok();
}

}  // namespace

bool deleteShot(Production& production, const QString& shotUUID) {
    // The lookup comes before any unit of work is opened, so an unknown key answers no without a
    // rollback or a log line.
    RetainedRecords<Shot> shot(production, queryForKey(Shot::tableDef(), shotUUID));
    if (shot.empty()) {
        return false;
    }
    UnitOfWork unit(production);
    GroupedDeletes deletes(unit, stringWithUUID());
    if (deletes.remove(shot.front())) {
        RetainedRecords<Take> takes(production);
        retainTakesForShotUUID(production, takes.list(), shotUUID);
        for (const auto& take : takes) {
            // The take's delete gets the same `deletes`, so its rows fall under the shot's group
            // and roll back with it.
            if (!deleteTakeUsingCompleteClip(production, take->takeUUID(), QString(), QString(),
                                             deletes)) {
                break;
            }
        }
        RetainedRecords<Camera> cameras(production);
        retainCamerasForShotUUID(production, cameras.list(), shotUUID);
        for (const auto& camera : cameras) {
            // Asking ok() first keeps the cameras untouched when a take has already failed, since
            // the loop above only breaks.
            if (!deletes.ok() || !deleteCameraOfShot(production, camera, deletes)) {
                break;
            }
        }
        RetainedRecords<Slate> slates(production);
        retainSlatesForShotUUID(production, slates.list(), shotUUID);
        RetainedRecords<ShotScene> links(production);
        retainShotScenesForShotUUID(production, links.list(), shotUUID);
        (void)(deletes.removeAll(slates) && deletes.removeAll(links));
    }
    return committed(deletes, "shot");
}

bool deleteShotScene(Production& production, const QString& shotSceneUUID) {
    RetainedRecords<ShotScene> link(production, queryForKey(ShotScene::tableDef(), shotSceneUUID));
    if (link.empty()) {
        return false;
    }
    // The keys are gathered before the unit is opened. Only they are needed later, so the take
    // records are let go at the end of the block.
    QSet<QString> takeUUIDs;
    {
        RetainedRecords<Take> takes(production);
        retainTakesForShotUUID(production, takes.list(), link.front()->shotUUID());
        for (const auto& take : takes) {
            takeUUIDs.insert(take->takeUUID());
        }
    }
    UnitOfWork unit(production);
    GroupedDeletes deletes(unit, stringWithUUID());
    // The paragraphs of a live scene alone: a deleted scene's notes and changes stay as they are,
    // and only the link goes.
    const RetainedRecords<Scene> scene(production,
                                       queryForKey(Scene::tableDef(), link.front()->sceneUUID()));
    RetainedRecords<ScriptPart> parts(production);
    if (!scene.empty()) {
        parts.retain(Query(kScriptPartsOfSceneInPageOrder, {link.front()->sceneUUID()}));
    }
    for (const auto& part : parts) {
        // The changes are handled only when the notes succeeded. A note marked first shot outlives
        // its last link; a dialogue change never does, so its `keeps` is a plain false.
        const bool done =
            deleteLinksOfTakes<ActionNote, ActionNoteTake>(
                production, part->scriptPartUUID(), takeUUIDs, deletes,
                retainActionNotesForScriptPartUUID, retainActionNoteTakesForActionNoteUUID,
                [](const ActionNote& note) { return note.firstShotFlag() == 1; }) &&
            deleteLinksOfTakes<DialogChange, DialogChangeTake>(
                production, part->scriptPartUUID(), takeUUIDs, deletes,
                retainDialogChangesForScriptPartUUID, retainDialogChangeTakesForDialogChangeUUID,
                [](const DialogChange&) { return false; });
        // Leaves the remaining paragraphs alone but not the function: the commit below still has
        // to answer and log the failure.
        if (!done) {
            break;
        }
    }
    (void)deletes.remove(link.front());
    return committed(deletes, "shot's scene link");
}

}  // namespace kestrin
