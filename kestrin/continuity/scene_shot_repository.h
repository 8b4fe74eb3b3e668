// Scene shots: the shots planned for a scene (tblSceneShot), each with a shot look and a
// description, in the order of their SortOrder. A new shot is numbered after every live shot of the
// production, so it comes last in its own scene; a reorder renumbers one scene's shots from 1.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene_shot.h"

#include <QString>

namespace kestrin {

// -1 when the first's SortOrder is smaller, else 1 (never 0).
int sortBySortOrder(const SceneShot& first, const SceneShot& second);
// The scene's live shots, one use each, in no defined order.
void retainSceneShotsForSceneUUID(Production& production, RecordList<SceneShot>& list,
                                  const QString& sceneUUID);
// The highest SortOrder among the live shots of every scene; 0 for none or when it can't be read.
qint64 maxSceneShotSortOrder(Production& production);

enum class SceneShotStored { Saved, Inserted, Failed };
// Stores a shot the shot sheet filled: saved when it has a key, else numbered after every shot of
// the production, inserted with a new key and cached with one use.
SceneShotStored storeSceneShot(Production& production, const SceneShotPtr& shot);
// Soft-deletes the shot (no delete group) and drops it from the cache.
bool deleteSceneShot(Production& production, const SceneShotPtr& shot);

}  // namespace kestrin
