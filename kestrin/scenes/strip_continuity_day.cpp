/*
 * Writes a strip's continuity day and, when the given scene has a single strip link, copies the
 * day to that scene's script day.
 */
#include "kestrin/scenes/strip_continuity_day.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_changes.h"
#include "kestrin/strips/strip_field_edits.h"
#include "kestrin/strips/strip_scene_repository.h"

namespace kestrin {

bool setStripContinuityDay(Production& production, UnitOfWork& work, const StripPtr& strip,
                           const QString& day, const ScenePtr& onlyScene) {
    // The scene's change is announced before the strip's.
    if (onlyScene) {
        work.emitAfterCommit(&SceneChanges::sceneContinuityDayChanged, onlyScene->sceneUUID());
    }
    if (!setStripText(work, strip, StripTextColumn::ContinuityDay, day)) {
        return false;
    }
    if (!onlyScene) {
        return true;
    }
    // Two links mean that two strips could give the scene different days, so its script day is
    // then left alone.
    RetainedRecords<StripScene> links(production);
    retainStripScenesForSceneUUID(production, links.list(), onlyScene->sceneUUID());
    if (links.list().size() == 1) {
        work.touch(onlyScene);
        // Read back from the strip, so this must follow setStripText.
        onlyScene->setScriptDay(strip->continuityDay());
        if (!work.save(onlyScene)) {
            return false;
        }
    }
    return true;
}

}  // namespace kestrin
