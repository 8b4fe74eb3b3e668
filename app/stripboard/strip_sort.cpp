/*
 * Orders strip links by up to five nested keys. sortLinks looks up the strip behind each link,
 * fills in first-scene values when a set or scene key asks for them, sorts the whole list by level
 * 1 and lets refine sort each run of equal keys by the next level, until a level is off or the
 * fifth is reached. The sorted strips are then matched back to their links. First-scene values are
 * written into the strip objects themselves, so findFirstScene has to run before the sorting
 * starts.
 */
#include "app/stripboard/strip_sort.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <optional>

namespace tarvo {

using kestrin::RecordList;
using kestrin::Strip;
using kestrin::StripBoardDayStrip;
using kestrin::StripPtr;

bool StripSortLevels::uses(int code) const {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

namespace {

int compare(kestrin::Production& production, const Strip& receiver, const Strip& other, int code) {
    switch (code) {
        case StripSortLevels::kSet:
            return kestrin::sortBySceneLocation(production, receiver, other);
        case StripSortLevels::kDayNight:
            return kestrin::sortByDayNight(production, receiver, other);
        case StripSortLevels::kLocation:
            return kestrin::sortByLocation(production, receiver, other);
        case StripSortLevels::kScriptDay:
            return kestrin::sortByScriptDay(receiver, other);
        case StripSortLevels::kScene:
            return kestrin::sortByScene(production, receiver, other);
        default:
            return 0;
    }
}

// Cuts the strips into runs of equal keys for the code, sorts each run with `nextCode` and, while
// deeper levels are on, refines each sorted run the same way.
void refine(kestrin::Production& production, RecordList<Strip>& strips,
            const StripSortLevels& levels, int levelNumber, RecordList<Strip>& result) {
    // `strips` is sorted by levelNumber; the level below it sorts each run of equal keys.
    const int next = levelNumber < 5 ? levels.level(levelNumber + 1) : StripSortLevels::kNone;
    // Levels after the first one that is off are not looked at: codes 1, 0, 3, 0, 0 sort by set
    // alone. Level 5 has no next level, so the recursion ends there at the latest.
    if (next == StripSortLevels::kNone) {
        result.insert(result.end(), strips.begin(), strips.end());
        return;
    }
    const int code = levels.level(levelNumber);
    size_t start = 0;
    // Set keys A, A, B, none, none give the runs [A, A], [B], [none], [none], so two neighbours
    // without a key are not sorted against each other by the next level.
    while (start < strips.size()) {
        size_t end = start + 1;
        const std::optional<QString> key = StripSort::keyOf(*strips[start], code);
        while (end < strips.size()) {
            const std::optional<QString> following = StripSort::keyOf(*strips[end], code);
            // An absent key never matches the strip before it, and opens a run of its own.
            if (!key || !following || *key != *following) {
                break;
            }
            ++end;
        }
        // The run is a list of its own, so sorting it leaves `strips` and the positions in it
        // alone. Runs are taken from left to right and append to one `result`, which preserves the
        // order of the level above.
        RecordList<Strip> run(strips.begin() + static_cast<std::ptrdiff_t>(start),
                              strips.begin() + static_cast<std::ptrdiff_t>(end));
        StripSort::sortStrips(production, run, next);
        refine(production, run, levels, levelNumber + 1, result);
        start = end;
    }
}

}  // namespace

void StripSort::sortStrips(kestrin::Production& production, RecordList<Strip>& strips, int code) {
    if (code < StripSortLevels::kSet || code > StripSortLevels::kScene) {
        return;
    }
    // The test is strict: strips that compare equal answer false and so keep the order they came
    // in.
    kestrin::mergeSort(strips, [&](const StripPtr& later, const StripPtr& earlier) {
        return compare(production, *later, *earlier, code) < 0;
    });
}

std::optional<QString> StripSort::keyOf(const Strip& strip, int code) {
    switch (code) {
        case StripSortLevels::kSet:
            // QString treats null and empty as equal, so the two are told apart here. Null means
            // no first scene was found and gives no key; empty means a scene without a set and is
            // a key that such strips share.
            if (strip.firstSceneLocationUUID().isNull()) {
                return std::nullopt;
            }
            return strip.firstSceneLocationUUID();
        case StripSortLevels::kDayNight:
            return strip.dayNightUUID();
        case StripSortLevels::kLocation:
            return strip.locationUUID();
        case StripSortLevels::kScriptDay:
            return strip.continuityDay();
        case StripSortLevels::kScene:
            // Keys are tested for equality and not ranked, so it does no harm that "12" comes
            // before "9" as text.
            return QString::number(strip.sceneSortOrder());
        default:
            return std::nullopt;
    }
}

void StripSort::findFirstScene(kestrin::Production& production, Strip& strip) {
    kestrin::RetainedRecords<kestrin::StripScene> links(production);
    kestrin::retainStripScenesForStripUUID(production, links.list(), strip.stripUUID());
    if (links.empty()) {
        return;
    }
    // The link that sorts first decides alone; when its scene cannot be found, the next link is
    // not tried.
    kestrin::sortWithComparison(links.list(), &kestrin::sortBySceneSortOrder);
    const auto scene =
        kestrin::getRecordForUUID<kestrin::Scene>(production, links.front()->sceneUUID());
    if (!scene) {
        return;
    }
    // A found set is never the absent key, even when the scene has no set.
    const QString set = scene->sceneLocationUUID();
    strip.setFirstSceneLocationUUID(set.isNull() ? QString(QLatin1String("")) : set);
    strip.setSceneSortOrder(scene->sortOrder());
}

RecordList<StripBoardDayStrip> StripSort::sortLinks(kestrin::Production& production,
                                                    const RecordList<StripBoardDayStrip>& links,
                                                    const StripSortLevels& levels) {
    RecordList<StripBoardDayStrip> found;
    RecordList<Strip> strips;
    for (const auto& link : links) {
        if (const StripPtr strip =
                kestrin::getRecordForUUID<Strip>(production, link->stripUUID())) {
            found.push_back(link);
            strips.push_back(strip);
        }
    }
    if (!levels.isOn()) {
        return found;
    }
    if (levels.uses(StripSortLevels::kSet) || levels.uses(StripSortLevels::kScene)) {
        for (const StripPtr& strip : strips) {
            findFirstScene(production, *strip);
        }
    }
    // refine expects a list already sorted by the level it is given, so level 1 is sorted here
    // first.
    sortStrips(production, strips, levels.level(1));
    RecordList<Strip> sorted;
    refine(production, strips, levels, 1, sorted);

    // Each strip takes the first of the given links that shows it.
    RecordList<StripBoardDayStrip> ordered;
    // One strip may stand behind several links. With links L1 (S), L2 (T), L3 (S) and sorted
    // strips S, S, T, the marks make the second S take L3, and the answer is L1, L3, L2.
    std::vector<bool> taken(found.size(), false);
    for (const StripPtr& strip : sorted) {
        for (size_t i = 0; i < found.size(); ++i) {
            if (!taken[i] && found[i]->stripUUID() == strip->stripUUID()) {
                taken[i] = true;
                ordered.push_back(found[i]);
                break;
            }
        }
    }
    return ordered;
}

}  // namespace tarvo
