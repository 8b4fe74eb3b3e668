/*
 * Finds credited scenes by scene or by shoot day and compares them through the records they point
 * to. Both finders hand a one-key query to retainRecords, and neither query has an ORDER BY, so a
 * caller that needs an order sorts the list with one of the two comparisons. Each comparison loads
 * the linked day or scene of both credits and leaves the decision to the ordering of that record
 * type.
 */
#include "kestrin/scenes/scene_credited_repository.h"

#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/records/scene.h"
#include "kestrin/strips/scene_ordering.h"

namespace kestrin {

namespace {

const FinderText kCreditsOfScene(
    "SELECT SceneCreditedUUID FROM tblSceneCredited WHERE SceneUUID = ? AND DeletedFlag = 0");
// Soft-deleted rows are dropped by the retain.
const FinderText kCreditsOfStripBoardDay(
    "SELECT SceneCreditedUUID FROM tblSceneCredited WHERE StripBoardDayUUID = ?");

}  // namespace

int sortByShootDay(const SceneCredited& first, const SceneCredited& second) {
    Production* production = first.production();
    if (!production) {
        return 1;
    }
    // A day that no longer exists sorts as an empty day.
    const StripBoardDay missing;
    // Both days are looked up in the first credit's production, so the two credits must belong to
    // the same one.
    const auto a = getRecordForUUID<StripBoardDay>(*production, first.stripBoardDayUUID());
    const auto b = getRecordForUUID<StripBoardDay>(*production, second.stripBoardDayUUID());
    return sortByReportGroupUnitSortOrder(*production, a ? *a : missing, b ? *b : missing);
}

int sortBySceneSortOrder(const SceneCredited& first, const SceneCredited& second) {
    Production* production = first.production();
    if (!production) {
        return 1;
    }
    const Scene missing;
    const auto a = getRecordForUUID<Scene>(*production, first.sceneUUID());
    const auto b = getRecordForUUID<Scene>(*production, second.sceneUUID());
    // An empty Scene stands in for one that isn't found, so a null result is not dereferenced.
    return sortBySortOrder(a ? *a : missing, b ? *b : missing);
}

void retainSceneCreditedsForSceneUUID(Production& production, RecordList<SceneCredited>& list,
                                      const QString& sceneUUID) {
    retainRecords(production, list, Query(kCreditsOfScene, {sceneUUID}));
}

void retainSceneCreditedsForStripBoardDayUUID(Production& production,
                                              RecordList<SceneCredited>& list,
                                              const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kCreditsOfStripBoardDay, {stripBoardDayUUID}));
}

}  // namespace kestrin
