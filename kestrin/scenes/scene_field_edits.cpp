/*
 * Changes single columns of a scene through writeRecordChange, which is handed the record and a
 * function that sets the value. A heading entry takes two such writes, the scene and then its
 * heading paragraph, in one unit of work, so that they are kept or rolled back together.
 */
#include "kestrin/scenes/scene_field_edits.h"

#include "kestrin/core/record_change.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/script_element_repository.h"

namespace kestrin {

namespace {

int columnOf(SceneTextColumn column) {
    switch (column) {
        case SceneTextColumn::Act:
            return Scene::kAct;
        case SceneTextColumn::IntExt:
            return Scene::kIntExtUUID;
        case SceneTextColumn::SceneLocation:
            return Scene::kSceneLocationUUID;
        case SceneTextColumn::DayNight:
            return Scene::kDayNightUUID;
    }
    return Scene::kAct;
}

}  // namespace

bool setSceneText(UnitOfWork& work, const ScenePtr& scene, SceneTextColumn column,
                  const QString& value) {
    return writeRecordChange(
        work, scene, [&](Scene& record) { return record.setTextAt(columnOf(column), value); });
}

bool setSceneIncluded(UnitOfWork& work, const ScenePtr& scene, bool included) {
    return writeRecordChange(
        work, scene, [&](Scene& record) { return record.setIncludedFlag(included ? 1 : 0); });
}

bool setSceneHeadingEntry(UnitOfWork& work, const ScenePtr& scene, SceneTextColumn column,
                          const QString& key, const RecordList<ScriptPart>& parts) {
    if (!scene) {
        return work.check(false);
    }
    if (scene->textAt(columnOf(column)) == key) {
        return work.ok();
    }
    if (!setSceneText(work, scene, column, key)) {
        return false;
    }
    for (const auto& part : parts) {
        if (part->partType() == kPartSceneHeading) {
            // The heading is built from the scene after it took the new entry; built earlier, it
            // would still show the old one. The return stops at the first heading paragraph, so
            // later ones keep their text.
            return writeRecordChange(work, part, [&](ScriptPart& record) {
                record.setScriptText(sceneHeading(*scene));
            });
        }
    }
    return true;
}

}  // namespace kestrin
