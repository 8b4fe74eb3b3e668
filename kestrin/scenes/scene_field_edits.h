// The scenes window's edits of one scene's own columns: the act, a heading entry (INT/EXT, set,
// DAY/NIGHT) and whether the scene is omitted. Each touches the scene before changing it and saves
// it in the caller's unit of work, so a rollback puts the scene back as the file holds it.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"

#include <QString>

namespace kestrin {

enum class SceneTextColumn {
    Act,
    IntExt,         // IntExtUUID
    SceneLocation,  // SceneLocationUUID (the set)
    DayNight,       // DayNightUUID
};

// False when the write failed (the unit is doomed).
bool setSceneText(UnitOfWork& work, const ScenePtr& scene, SceneTextColumn column,
                  const QString& value);
// Includes the scene (IncludedFlag 1) or omits it (0).
bool setSceneIncluded(UnitOfWork& work, const ScenePtr& scene, bool included);
// A heading entry picked in the paragraph editor: the scene takes it, and the first Scene Heading
// paragraph of `parts` (the scene's, when it has one) takes the scene's new heading. An entry the
// scene holds already writes nothing.
bool setSceneHeadingEntry(UnitOfWork& work, const ScenePtr& scene, SceneTextColumn column,
                          const QString& key, const RecordList<ScriptPart>& parts);

}  // namespace kestrin
