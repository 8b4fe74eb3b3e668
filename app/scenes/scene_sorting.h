// The orders of the scenes list: one sort by a sort code (set, script day, INT/EXT, DAY/NIGHT), and
// the nested sort of up to four levels, where each level orders only the runs of scenes that the
// levels before it left together. The comparisons of the scene records are not strict weak
// orderings, so every sort is the shared stable merge sort.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"

#include <QString>
#include <array>

namespace tarvo {

// The sort codes of a level: 0 none (at level 1 of a series, the episode order), 1 set, 2 script
// day, 3 INT/EXT, 4 DAY/NIGHT.
enum SceneSortCode {
    kSortNone = 0,
    kSortSet = 1,
    kSortScriptDay = 2,
    kSortIntExt = 3,
    kSortDayNight = 4
};

using SceneSortLevels = std::array<int, 4>;

// Sorts the list by one code (1 to 4); any other code leaves it as it is.
void sortScenesWithSortOrder(kestrin::RecordList<kestrin::Scene>& scenes, int code);
// The value that keeps scenes together for the next level: the set, script day, INT/EXT or
// DAY/NIGHT key as text; "" for code 0 (the whole list is one run).
QString sortRunKey(const kestrin::Scene& scene, int code);
// Reorders the list by the levels. Level 1 with code 0 orders a series (production type 2) by the
// episodes' order and leaves a single production as it is.
void sortScenesUsingSortLevels(kestrin::RecordList<kestrin::Scene>& scenes,
                               const SceneSortLevels& levels, qint64 productionType);

}  // namespace tarvo
