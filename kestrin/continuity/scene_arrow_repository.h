// Scene arrows: the arrows drawn over a scene of the lined script, the twin of scene lines, tied
// to takes through take links. No delete reaches them: a take's delete leaves its arrows and
// their links live.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene_arrow.h"
#include "kestrin/records/scene_arrow_take.h"

#include <QString>

namespace kestrin {

// The scene's live arrows, in the table's row order.
void retainSceneArrowsForSceneUUID(Production& production, RecordList<SceneArrow>& list,
                                   const QString& sceneUUID);
// The arrow's live take links, unordered; a link soft-deleted a moment ago is not among them.
void retainSceneArrowTakesForSceneArrowUUID(Production& production,
                                            RecordList<SceneArrowTake>& list,
                                            const QString& sceneArrowUUID);

}  // namespace kestrin
