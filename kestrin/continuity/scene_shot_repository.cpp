// The finders and the highest sort order of scene shots.

#include "kestrin/continuity/scene_shot_repository.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/value_queries.h"

#include <algorithm>

namespace kestrin {

namespace {

const FinderText kShotsOfScene("SELECT SceneShotUUID FROM tblSceneShot WHERE SceneUUID = ?");
const FinderText kSceneShotMaxSortOrder(
    "SELECT MAX(SortOrder) FROM tblSceneShot WHERE DeletedFlag = 0");

}  // namespace

int sortBySortOrder(const SceneShot& first, const SceneShot& second) {
    return first.sortOrder() < second.sortOrder() ? -1 : 1;
}

void retainSceneShotsForSceneUUID(Production& production, RecordList<SceneShot>& list,
                                  const QString& sceneUUID) {
    retainRecords(production, list, Query(kShotsOfScene, {sceneUUID}));
}

qint64 maxSceneShotSortOrder(Production& production) {
    // MAX over no rows is NULL, which becomes 0 here, and a negative maximum is raised to 0, so
    // the next number is at least 1.
    return std::max<qint64>(0, integerForQuery(production, kSceneShotMaxSortOrder, {}).value_or(0));
}

SceneShotStored storeSceneShot(Production& production, const SceneShotPtr& shot) {
    // The key tells a stored shot from a new one; a stored shot is not renumbered.
    if (!shot->sceneShotUUID().isEmpty()) {
        return shot->save() ? SceneShotStored::Saved : SceneShotStored::Failed;
    }
    // Set before the insert so that the new row carries it: with 7 as the highest live order, the
    // shot gets 8.
    shot->setSortOrder(maxSceneShotSortOrder(production) + 1);
    if (!shot->insertIntoDatabase(production, true)) {
        return SceneShotStored::Failed;
    }
    // Reached only once the row exists, so a failed insert adds nothing to the cache.
    addInsertedRecord(production, shot);
    return SceneShotStored::Inserted;
}

bool deleteSceneShot(Production& production, const SceneShotPtr& shot) {
    if (!shot || !shot->deleteFromDatabaseWithGroupUUID(QString())) {
        return false;
    }
    // A failed delete returns earlier and leaves the shot cached.
    releaseRecords(production, RecordList<SceneShot>{shot}, true);
    return true;
}

}  // namespace kestrin
