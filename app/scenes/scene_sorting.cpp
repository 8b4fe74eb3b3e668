// The single and nested sorts of the scenes list.

#include "app/scenes/scene_sorting.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/strips/scene_ordering.h"

namespace tarvo {

namespace {

using kestrin::RecordList;
using kestrin::Scene;

// Sorts the list by `levels[depth]` and, while a further level is set, each run of one key value
// by the next level; appends the result to `sorted`.
void sortLevel(RecordList<Scene>& scenes, const SceneSortLevels& levels, size_t depth,
               RecordList<Scene>& sorted) {
    sortScenesWithSortOrder(scenes, levels[depth]);
    const size_t next = depth + 1;
    // The first level set to none ends the nesting, so levels 1, 0, 3, 0 sort by set alone.
    if (next >= levels.size() || levels[next] == kSortNone) {
        sorted.insert(sorted.end(), scenes.begin(), scenes.end());
        return;
    }
    // Scenes with the sets A, B, A are A, A, B after the sort above, giving the runs 0 to 1 and 2
    // to 2. Each is sorted by the next level and appended in turn. Only neighbours with equal keys
    // form a run.
    size_t start = 0;
    while (start < scenes.size()) {
        const QString key = sortRunKey(*scenes[start], levels[depth]);
        size_t end = start + 1;
        while (end < scenes.size() && sortRunKey(*scenes[end], levels[depth]) == key) {
            ++end;
        }
        // The run is a list of its own, so sorting it leaves the list being walked untouched.
        RecordList<Scene> run(scenes.begin() + static_cast<std::ptrdiff_t>(start),
                              scenes.begin() + static_cast<std::ptrdiff_t>(end));
        sortLevel(run, levels, next, sorted);
        start = end;
    }
}

}  // namespace

void sortScenesWithSortOrder(RecordList<Scene>& scenes, int code) {
    switch (code) {
        case kSortSet:
            kestrin::sortWithComparison(scenes, kestrin::sortByLocation);
            break;
        case kSortScriptDay:
            kestrin::sortWithComparison(scenes, kestrin::sortByScriptDay);
            break;
        case kSortIntExt:
            kestrin::sortWithComparison(scenes, kestrin::sortByIntExtSortOrder);
            break;
        case kSortDayNight:
            kestrin::sortWithComparison(scenes, kestrin::sortByDayNight);
            break;
        default:
            break;
    }
}

// Each case must name the value that the comparison of the same code in sortScenesWithSortOrder
// groups by, or runs would break apart.
QString sortRunKey(const Scene& scene, int code) {
    switch (code) {
        case kSortSet:
            return scene.sceneLocationUUID();
        case kSortScriptDay:
            return scene.scriptDay();
        case kSortIntExt:
            return scene.intExtUUID();
        case kSortDayNight:
            return scene.dayNightUUID();
        default:
            return QString();
    }
}

void sortScenesUsingSortLevels(RecordList<Scene>& scenes, const SceneSortLevels& levels,
                               qint64 productionType) {
    // sortLevel appends its result, so the input has to be a separate list and the output must
    // start empty; clear makes sure of that after the move.
    RecordList<Scene> working = std::move(scenes);
    scenes.clear();
    if (levels[0] == kSortNone) {
        // This order also shows through a further level, because the stable sort leaves scenes
        // that compare equal in episode order.
        if (productionType == kestrin::kSeriesProductionType) {
            kestrin::sortWithComparison(working, kestrin::sortByEpisodeSortOrder);
        }
        // Code 0 keeps the whole list as one run for the next level.
        if (levels[1] == kSortNone) {
            scenes = std::move(working);
            return;
        }
        // Moves the levels up by one: 0, 2, 3, 0 becomes 2, 3, 0, 0.
        SceneSortLevels rest{levels[1], levels[2], levels[3], kSortNone};
        sortLevel(working, rest, 0, scenes);
        return;
    }
    sortLevel(working, levels, 0, scenes);
}

}  // namespace tarvo
