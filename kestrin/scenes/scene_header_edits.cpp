// The scene header edits that reach the strips, in the caller's unit of work.

#include "kestrin/scenes/scene_header_edits.h"

#include "kestrin/records/strip_scene.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_scene_repository.h"

namespace kestrin {

bool changeScriptDay(const ScenePtr& scene, const QString& scriptDay,
                     const RecordList<Strip>& strips, UnitOfWork& work) {
    // The touch has to come before the setter and the save after it, here and for each strip, so
    // that a rollback can restore the record.
    work.touch(scene);
    scene->setScriptDay(scriptDay);
    if (!work.save(scene)) {
        return false;
    }
    // The strips are taken as given: nothing here checks that they carry the scene.
    for (const auto& strip : strips) {
        work.touch(strip);
        strip->setContinuityDay(scriptDay);
        if (!work.save(strip)) {
            return false;
        }
        work.emitAfterCommit(&StripChanges::stripContinuityDayChanged, strip->stripUUID());
    }
    return true;
}

bool changeScriptedEighths(Production& production, const ScenePtr& scene, qint64 eighths,
                           UnitOfWork& work) {
    work.touch(scene);
    scene->setScriptedEighths(eighths);
    if (!work.save(scene)) {
        return false;
    }
    RetainedRecords<StripScene> links(production);
    retainStripScenesForSceneUUID(production, links.list(), scene->sceneUUID());
    // With one link, a change from 12 to 10 eighths sets the strip to 10 as well. With two,
    // nothing tells how to divide the 10, so only the scene changes.
    if (links.size() != 1) {
        return true;
    }
    const auto strip = getRecordForUUID<Strip>(production, links[0]->stripUUID());
    if (!strip) {
        // The scene's new length is already saved, so a link whose strip isn't found still counts
        // as success.
        return true;
    }
    work.touch(strip);
    strip->setStripEighths(eighths);
    if (!work.save(strip)) {
        return false;
    }
    // The boards showing the strip draw its length and their day totals again.
    work.emitAfterCommit(&StripChanges::stripChanged, strip->stripUUID());
    return true;
}

}  // namespace kestrin
