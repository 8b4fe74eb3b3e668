// Scene lines: the lines drawn over a scene of the lined script, tied to the takes they cover
// through take links. Their finders and whether a line covers a circled take.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene_line.h"
#include "kestrin/records/scene_line_take.h"

#include <QString>

namespace kestrin {

// The live line of the key into the list, one use; nothing for a deleted or missing line or one
// the list holds.
void retainSceneLinesForSceneLineUUID(Production& production, RecordList<SceneLine>& list,
                                      const QString& sceneLineUUID);
// The scene's live lines, in the table's row order.
void retainSceneLinesForSceneUUID(Production& production, RecordList<SceneLine>& list,
                                  const QString& sceneUUID);
// The line's live take links, unordered; a link soft-deleted a moment ago is not among them.
void retainSceneLineTakesForSceneLineUUID(Production& production, RecordList<SceneLineTake>& list,
                                          const QString& sceneLineUUID);
// The take's live links to lines, unordered.
void retainSceneLineTakesForTakeUUID(Production& production, RecordList<SceneLineTake>& list,
                                     const QString& takeUUID);

// Whether a take linked to the line has a clip, of one of its take camera settings, whose
// ClipStatus is exactly "Circle", with deleted links, takes, settings and clips counted like live
// ones; no when it can't be read or the continuity tables are missing.
bool sceneLineHasCircleTakes(Production& production, const QString& sceneLineUUID);

}  // namespace kestrin
