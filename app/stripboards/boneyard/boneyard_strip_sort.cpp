/*
 * Sorts the boneyard's strips by one sort code or by several levels in turn. The records a
 * comparison needs are looked up once per strip and kept in keys, so the merge sort itself looks
 * up none of those records. With several levels, the whole list is sorted by the first, then each
 * run of equal group keys is sorted by the next, and so on down. Reading the keys can also write
 * first-scene values into the strips, which both comparing and grouping use later, so it has to
 * come first.
 */
#include "app/stripboards/boneyard/boneyard_strip_sort.h"

#include "app/common/record_lookup.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_scene_repository.h"

namespace tarvo {

using kestrin::RecordList;
using kestrin::Strip;
using kestrin::StripPtr;

namespace {

// Brings Qt's result down to -1, 0 or 1, so "Kitchen" and "kitchen" answer 0 and the caller can go
// on to its next criterion.
int ignoringCase(const QString& first, const QString& second) {
    const int order = first.compare(second, Qt::CaseInsensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Lower first; equal keys answer "after".
int lowerFirst(qint64 receiver, qint64 other) {
    return receiver < other ? -1 : 1;
}

// Greater after; equal keys answer "before".
int greaterAfter(qint64 receiver, qint64 other) {
    return receiver > other ? 1 : -1;
}

// One level of the set order: none on both passes to the next level; a strip without the
// record first; else the titles, equal passing on.
std::optional<int> setLevel(const std::optional<QString>& first,
                            const std::optional<QString>& second) {
    if (!first && !second) {
        return std::nullopt;
    }
    if (!first || !second) {
        return first ? 1 : -1;
    }
    const int order = ignoringCase(*first, *second);
    return order != 0 ? std::optional<int>(order) : std::nullopt;
}

// Writes to the strip as well as to the keys. A strip without scenes, or whose first scene is not
// found, gets a null set UUID and sort order 0, which clears values left from an earlier read.
void findFirstScene(kestrin::Production& production, BoneyardStripKeys& keys) {
    Strip& strip = *keys.strip;
    kestrin::RetainedRecords<kestrin::StripScene> links(production);
    kestrin::retainStripScenesForStripUUID(production, links.list(), strip.stripUUID());
    if (links.empty()) {
        strip.setFirstSceneLocationUUID(QString());
        strip.setSceneSortOrder(0);
        return;
    }
    // Set before the scene is looked up: a strip with links counts as having scenes even when its
    // first scene's record is not found.
    keys.hasScenes = true;
    // The links have to be in scene order before front() is taken, as that link decides the first
    // scene.
    kestrin::sortWithComparison(links.list(), &kestrin::sortBySceneSortOrder);
    const auto scene =
        kestrin::getRecordForUUID<kestrin::Scene>(production, links.front()->sceneUUID());
    if (!scene) {
        strip.setFirstSceneLocationUUID(QString());
        strip.setSceneSortOrder(0);
        return;
    }
    // A found set is never the absent key, even when the scene has none.
    const QString set = scene->sceneLocationUUID();
    strip.setFirstSceneLocationUUID(set.isNull() ? QString(QLatin1String("")) : set);
    strip.setSceneSortOrder(scene->sortOrder());
    keys.firstSceneSortOrder = scene->sortOrder();
}

void refine(kestrin::Production& production, std::vector<BoneyardStripKeys>& group,
            const StripSortLevels& levels, int levelNumber, std::vector<BoneyardStripKeys>& result);

void sortKeys(std::vector<BoneyardStripKeys>& keys, int code) {
    // Only a negative answer puts the later entry first. Two scene orders of 7 answer 1 whichever
    // way round they are compared, so neither is placed before the other.
    kestrin::mergeSort(keys,
                       [code](const BoneyardStripKeys& later, const BoneyardStripKeys& earlier) {
                           return BoneyardStripSort::compare(later, earlier, code) < 0;
                       });
}

// `group` is sorted by the level; each run of equal keys is sorted by the next level and refined.
void refine(kestrin::Production& production, std::vector<BoneyardStripKeys>& group,
            const StripSortLevels& levels, int levelNumber,
            std::vector<BoneyardStripKeys>& result) {
    // Ends at the fifth level or at the first level set to none, so levels after a gap have no
    // effect. The group is then in its final order and is appended to the result as it stands.
    const int next = levelNumber < 5 ? levels.level(levelNumber + 1) : StripSortLevels::kNone;
    if (next == StripSortLevels::kNone) {
        result.insert(result.end(), group.begin(), group.end());
        return;
    }
    const int code = levels.level(levelNumber);
    size_t start = 0;
    while (start < group.size()) {
        const std::optional<QString> key = BoneyardStripSort::groupKey(group[start], code);
        size_t end = start + 1;
        while (end < group.size()) {
            const std::optional<QString> following = BoneyardStripSort::groupKey(group[end], code);
            // A missing key equals nothing, not even another missing key, so such a strip forms a
            // run of its own and later levels cannot move it.
            if (!key || !following || *key != *following) {
                break;
            }
            ++end;
        }
        // Sorted by set, the keys A, A, B give the runs A, A and B; the next level may swap the
        // two A strips but never moves one past B. The run is a copy, so the group being walked
        // keeps its order.
        std::vector<BoneyardStripKeys> run(group.begin() + static_cast<std::ptrdiff_t>(start),
                                           group.begin() + static_cast<std::ptrdiff_t>(end));
        sortKeys(run, next);
        refine(production, run, levels, levelNumber + 1, result);
        start = end;
    }
}

}  // namespace

// Gives one entry for each strip, in the same order. A record that is not found leaves its title
// unset, which compare tells apart from a title that is empty.
std::vector<BoneyardStripKeys> BoneyardStripSort::keysOf(kestrin::Production& production,
                                                         const RecordList<Strip>& strips,
                                                         bool findFirstScenes) {
    std::vector<BoneyardStripKeys> all;
    all.reserve(strips.size());
    for (const StripPtr& strip : strips) {
        BoneyardStripKeys keys;
        keys.strip = strip;
        if (const auto set = kestrin::getRecordForUUID<kestrin::SceneLocation>(
                production, strip->sceneLocationUUID())) {
            keys.setTitle = set->title();
        }
        if (const auto intExt =
                kestrin::getRecordForUUID<kestrin::IntExt>(production, strip->intExtUUID())) {
            keys.intExtTitle = intExt->title();
        }
        if (const auto dayNight =
                kestrin::getRecordForUUID<kestrin::DayNight>(production, strip->dayNightUUID())) {
            keys.dayNightTitle = dayNight->title();
            // The key is kept beside the title because compare treats two strips with the same
            // record differently from two records that share a title.
            keys.dayNightUUID = dayNight->key();
        }
        if (const auto location =
                kestrin::getRecordForUUID<kestrin::Location>(production, strip->locationUUID())) {
            keys.locationName = location->locationName();
            keys.locationUUID = location->key();
        }
        if (findFirstScenes) {
            findFirstScene(production, keys);
        }
        all.push_back(std::move(keys));
    }
    return all;
}

// Negative puts the receiver first, positive puts it after, and 0 leaves the two undecided. In the
// set, day and night, location and scene orders, a strip lacking the record comes before one that
// has it.
int BoneyardStripSort::compare(const BoneyardStripKeys& receiver, const BoneyardStripKeys& other,
                               int code) {
    const Strip& first = *receiver.strip;
    const Strip& second = *other.strip;
    switch (code) {
        case StripSortLevels::kSet: {
            // Set title first, then interior or exterior, then day and night: two strips in
            // "Kitchen" are told apart by their next titles.
            if (auto order = setLevel(receiver.setTitle, other.setTitle)) {
                return *order;
            }
            if (auto order = setLevel(receiver.intExtTitle, other.intExtTitle)) {
                return *order;
            }
            if (auto order = setLevel(receiver.dayNightTitle, other.dayNightTitle)) {
                return *order;
            }
            return 0;
        }
        case StripSortLevels::kDayNight: {
            const bool has = receiver.dayNightTitle.has_value();
            const bool otherHas = other.dayNightTitle.has_value();
            if (!has && !otherHas) {
                // With no day and night on either side, the lower scene order comes first (3
                // before 8), and equal orders fall back on the titles.
                if (first.sceneSortOrder() != second.sceneSortOrder()) {
                    return greaterAfter(first.sceneSortOrder(), second.sceneSortOrder());
                }
                return ignoringCase(first.title(), second.title());
            }
            // Strips sharing one day and night record follow their scene order; different records
            // are ordered by title below.
            if (has && otherHas && receiver.dayNightUUID == other.dayNightUUID) {
                return lowerFirst(first.sceneSortOrder(), second.sceneSortOrder());
            }
            if (!has || !otherHas) {
                return has ? 1 : -1;
            }
            return ignoringCase(*receiver.dayNightTitle, *other.dayNightTitle);
        }
        case StripSortLevels::kLocation: {
            const bool has = receiver.locationName.has_value();
            const bool otherHas = other.locationName.has_value();
            // Unlike day and night, two strips without a location are treated like two at the same
            // one: scene order decides, and titles are not consulted.
            if ((!has && !otherHas) ||
                (has && otherHas && receiver.locationUUID == other.locationUUID)) {
                return lowerFirst(first.sceneSortOrder(), second.sceneSortOrder());
            }
            if (!has || !otherHas) {
                return has ? 1 : -1;
            }
            return ignoringCase(*receiver.locationName, *other.locationName);
        }
        case StripSortLevels::kScriptDay:
            return kestrin::sortByScriptDay(first, second);
        case StripSortLevels::kScene:
            // Strips without scenes have no scene order to compare, so among themselves they go by
            // title.
            if (!receiver.hasScenes && !other.hasScenes) {
                return ignoringCase(first.title(), second.title());
            }
            if (!receiver.hasScenes || !other.hasScenes) {
                return receiver.hasScenes ? 1 : -1;
            }
            return lowerFirst(receiver.firstSceneSortOrder, other.firstSceneSortOrder);
        default:
            return 0;
    }
}

std::optional<QString> BoneyardStripSort::groupKey(const BoneyardStripKeys& keys, int code) {
    // The first-scene values were written to the strip when its keys were read.
    return StripSort::keyOf(*keys.strip, code);
}

void BoneyardStripSort::sortStrips(kestrin::Production& production, RecordList<Strip>& strips,
                                   int code) {
    // A code outside the known range leaves the list as it was.
    if (code < StripSortLevels::kSet || code > StripSortLevels::kScene) {
        return;
    }
    // Only the set and scene codes have first scenes looked up; for the others the strips keep the
    // scene order they already carry.
    std::vector<BoneyardStripKeys> keys = keysOf(
        production, strips, code == StripSortLevels::kSet || code == StripSortLevels::kScene);
    sortKeys(keys, code);
    // The keys hold the strips by now, so the list can be emptied and refilled in the new order.
    strips.clear();
    for (const BoneyardStripKeys& entry : keys) {
        strips.push_back(entry.strip);
    }
}

void BoneyardStripSort::sortStrips(kestrin::Production& production, RecordList<Strip>& strips,
                                   const StripSortLevels& levels) {
    if (!levels.isOn()) {
        return;
    }
    const bool findFirstScenes =
        levels.uses(StripSortLevels::kSet) || levels.uses(StripSortLevels::kScene);
    std::vector<BoneyardStripKeys> keys = keysOf(production, strips, findFirstScenes);
    // refine expects its group already sorted by the level it is given, so the first level is
    // sorted here before level 1 is passed on.
    sortKeys(keys, levels.level(1));
    std::vector<BoneyardStripKeys> sorted;
    sorted.reserve(keys.size());
    refine(production, keys, levels, 1, sorted);
    strips.clear();
    for (const BoneyardStripKeys& entry : sorted) {
        strips.push_back(entry.strip);
    }
}

}  // namespace tarvo
