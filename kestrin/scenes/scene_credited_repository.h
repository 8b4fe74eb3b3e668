// Credited scenes: what of a scene was shot on one shoot day (eighths and seconds of screen time)
// and whether that day completed it. Their finders by scene and by shoot day, and their orders.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene_credited.h"

#include <QString>

namespace kestrin {

// By the shoot days' report group, unit, board and day order.
int sortByShootDay(const SceneCredited& first, const SceneCredited& second);
// By the script order of the credited scenes; equal orders give 1.
int sortBySceneSortOrder(const SceneCredited& first, const SceneCredited& second);

// The scene's live credits, unordered.
void retainSceneCreditedsForSceneUUID(Production& production, RecordList<SceneCredited>& list,
                                      const QString& sceneUUID);
// The shoot day's live credits, unordered.
void retainSceneCreditedsForStripBoardDayUUID(Production& production,
                                              RecordList<SceneCredited>& list,
                                              const QString& stripBoardDayUUID);

}  // namespace kestrin
