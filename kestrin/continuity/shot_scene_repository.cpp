/*
 * Finds the live shot links of a scene, sorts links by shot start and shot order, and moves links
 * from one scene to another. One comparison serves both the single compare and the list sort; they
 * differ in that the list sort remembers the starts it has read. The move works in the caller's
 * unit of work and leaves the commit to it.
 */
#include "kestrin/continuity/shot_scene_repository.h"

#include "kestrin/continuity/shot_start_order.h"
#include "kestrin/core/keyed_sort.h"

#include <QHash>

namespace kestrin {

namespace {

const FinderText kShotScenesForScene(
    "SELECT ShotSceneUUID FROM tblShotScene WHERE SceneUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainShotScenesForSceneUUID(Production& production, RecordList<ShotScene>& list,
                                  const QString& sceneUUID) {
    retainRecords(production, list, Query(kShotScenesForScene, {sceneUUID}));
}

// A missing start sorts first, then the earlier start, and ShotOrder decides only when the starts
// are equal or both missing. A 09:00 start with order 5 thus precedes a 10:00 start with order 1.
int compareShotSceneStarts(const ShotSceneStart& receiver, const ShotSceneStart& other) {
    if (receiver.shotStart.has_value() != other.shotStart.has_value()) {
        return receiver.shotStart ? 1 : -1;
    }
    // Past the first test both starts are present or both missing, so checking one is enough to
    // read both.
    if (receiver.shotStart && *receiver.shotStart != *other.shotStart) {
        return *receiver.shotStart < *other.shotStart ? -1 : 1;
    }
    return receiver.shotOrder >= other.shotOrder ? 1 : -1;
}

int sortByShotOrder(Production& production, const ShotScene& receiver, const ShotScene& other) {
    return compareShotSceneStarts(
        {startDateTimeForShotUUID(production, receiver.shotUUID()), receiver.shotOrder()},
        {startDateTimeForShotUUID(production, other.shotUUID()), other.shotOrder()});
}

void sortShotScenesByShotOrder(Production& production, RecordList<ShotScene>& links) {
    // Links of one shot share its start: each shot's is read once.
    QHash<QString, std::optional<QDateTime>> starts;
    sortByKeys(
        links,
        [&](const ShotScenePtr& link) {
            auto found = starts.constFind(link->shotUUID());
            // Tests whether the shot was looked up, not whether it has a start, so a missing start
            // is remembered too.
            if (found == starts.constEnd()) {
                found = starts.insert(link->shotUUID(),
                                      startDateTimeForShotUUID(production, link->shotUUID()));
            }
            return ShotSceneStart{*found, link->shotOrder()};
        },
        &compareShotSceneStarts);
}

bool updateShotScenesForOldSceneUUID(Production& production, UnitOfWork& work,
                                     const QString& oldSceneUUID, const QString& newSceneUUID) {
    // Without this, equal keys would save every link again with nothing changed.
    if (oldSceneUUID == newSceneUUID) {
        return work.ok();
    }
    RetainedRecords<ShotScene> links(production);
    retainShotScenesForSceneUUID(production, links.list(), oldSceneUUID);
    for (const ShotScenePtr& link : links) {
        // The touch must precede the change, so that the unit meets the record while it still has
        // its old scene.
        work.touch(link);
        link->setSceneUUID(newSceneUUID);
        if (!work.save(link)) {
            return false;
        }
    }
    return work.ok();
}

}  // namespace kestrin
