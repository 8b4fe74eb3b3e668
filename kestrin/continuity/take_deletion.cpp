/*
 * Takes a take apart from the outside in: clips and setting links first, then the note, change and
 * scene-line links, then the take row, then its camera line. The note, change and scene-line links
 * share one template, which drops each link and asks afterwards whether the linked record still
 * has another. The steps work on the caller's GroupedDeletes and stop at the first one that fails,
 * so after a false the caller must not count the delete as done.
 */
#include "kestrin/continuity/take_deletion.h"

#include "kestrin/continuity/action_note_repository.h"
#include "kestrin/continuity/camera_line_part_repository.h"
#include "kestrin/continuity/camera_line_repository.h"
#include "kestrin/continuity/camera_setting_finders.h"
#include "kestrin/continuity/dialog_change_take_repository.h"
#include "kestrin/continuity/scene_line_repository.h"
#include "kestrin/continuity/take_clip_finders.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/clip.h"
#include "kestrin/records/dialog_change.h"
#include "kestrin/records/take.h"

namespace kestrin {

namespace {

// Deletes each link, then the record it links once no live link of that record is left, unless
// the record is one to keep.
template <class Linked, class Link, class LinkedKey, class RetainLinks, class Keeps>
bool deleteLinksAndWhatOnlyTheyKept(Production& production, const RetainedRecords<Link>& links,
                                    GroupedDeletes& deletes, LinkedKey linkedKey,
                                    RetainLinks retainLinks, Keeps keeps) {
    for (const auto& link : links) {
        if (!deletes.remove(link)) {
            return false;
        }
        // The remaining links are read after this one is removed; read before, the link itself
        // would keep its record alive. A note linked to takes 1 and 2 stays when take 1 goes,
        // because take 2's link is still in the list, and goes with take 2.
        RetainedRecords<Link> left(production);
        retainLinks(production, left.list(), linkedKey(*link));
        if (!left.empty()) {
            continue;
        }
        // A link may name a record that isn't found; then there is nothing more to delete for it
        // and the loop goes on.
        const auto linked = getRecordForUUID<Linked>(production, linkedKey(*link));
        if (linked && !keeps(*linked) && !deletes.remove(linked)) {
            return false;
        }
    }
    // With no links the loop does nothing, and the answer is whether the earlier deletes of the
    // unit held.
    return deletes.ok();
}

}  // namespace

bool deleteActionNoteDialogChangesForTakeUUID(Production& production, const QString& takeUUID,
                                              GroupedDeletes& deletes) {
    RetainedRecords<ActionNoteTake> noteLinks(production);
    retainActionNoteTakesForTakeUUID(production, noteLinks.list(), takeUUID);
    if (!deleteLinksAndWhatOnlyTheyKept<ActionNote>(
            production, noteLinks, deletes,
            [](const ActionNoteTake& link) { return link.actionNoteUUID(); },
            retainActionNoteTakesForActionNoteUUID,
            [](const ActionNote& note) { return note.firstShotFlag() != 0; })) {
        return false;
    }
    RetainedRecords<DialogChangeTake> changeLinks(production);
    retainDialogChangeTakesForTakeUUID(production, changeLinks.list(), takeUUID);
    return deleteLinksAndWhatOnlyTheyKept<DialogChange>(
        production, changeLinks, deletes,
        [](const DialogChangeTake& link) { return link.dialogChangeUUID(); },
        retainDialogChangeTakesForDialogChangeUUID, [](const DialogChange&) { return false; });
}

bool deleteDrawingsForTakeUUID(Production& production, const QString& takeUUID,
                               GroupedDeletes& deletes) {
    RetainedRecords<SceneLineTake> links(production);
    retainSceneLineTakesForTakeUUID(production, links.list(), takeUUID);
    return deleteLinksAndWhatOnlyTheyKept<SceneLine>(
        production, links, deletes, [](const SceneLineTake& link) { return link.sceneLineUUID(); },
        retainSceneLineTakesForSceneLineUUID, [](const SceneLine&) { return false; });
}

bool deleteTakeUsingCompleteClip(Production& production, const QString& takeUUID,
                                 const QString& clipUUID, const QString& cameraUUID,
                                 GroupedDeletes& deletes) {
    const auto take = getRecordForUUID<Take>(production, takeUUID);
    // Without the take nothing is deleted here, not even the named clip, and that alone doesn't
    // count as a failure.
    if (!take) {
        return deletes.ok();
    }
    if (!deletes.remove(getRecordForUUID<Clip>(production, clipUUID))) {
        return false;
    }
    RetainedRecords<TakeCameraSetting> settingLinks(production);
    retainTakeCameraSettingsForTakeUUID(production, settingLinks.list(), takeUUID);
    for (const auto& settingLink : settingLinks) {
        RetainedRecords<Clip> clips(production);
        retainClipsForTakeCameraSettingUUID(production, clips.list(),
                                            settingLink->takeCameraSettingUUID());
        if (!deletes.removeAll(clips)) {
            return false;
        }
        const QString& settingUUID = settingLink->cameraSettingUUID();
        // This take's own link is still live here, so it has to be left out of the test, or it
        // would keep the setting from being deleted. A setting shared with take 2 stays when take
        // 1 is deleted.
        if (!takeCameraSettingUsedInTakeOtherThan(production, settingUUID, takeUUID) &&
            !deletes.remove(getRecordForUUID<CameraSetting>(production, settingUUID))) {
            return false;
        }
        if (!deletes.remove(settingLink)) {
            return false;
        }
    }
    // The chain stops at the first failure, so the take itself is removed only after its note,
    // change and scene-line links.
    if (!deleteActionNoteDialogChangesForTakeUUID(production, takeUUID, deletes) ||
        !deleteDrawingsForTakeUUID(production, takeUUID, deletes) || !deletes.remove(take)) {
        return false;
    }
    if (cameraUUID.isEmpty()) {
        return deletes.ok();
    }
    if (const auto line = retainCameraLineForCameraUUID(production, cameraUUID, takeUUID)) {
        // The line came back with a use counted; held gives it back on every way out of this
        // block, the failing return included.
        RetainedRecords<CameraLine> held(production, RecordList<CameraLine>{line});
        RetainedRecords<CameraLinePart> parts(production);
        retainEveryCameraLinePartOfLine(production, parts.list(), line->cameraLineUUID());
        if (!deletes.removeAll(parts) || !deletes.remove(line)) {
            return false;
        }
    }
    return deletes.ok();
}

}  // namespace kestrin
