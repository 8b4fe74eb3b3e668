// The boneyard's multi-level strip sort: up to five levels (set, day or night, location, script
// day, scene), each later level ordering the runs of strips that the earlier ones leave equal.
// Every strip's keys (its records' titles, its first scene) are read once per sort, so no
// comparison touches the database; the passes go through the project's stable merge sort.

#pragma once

#include "app/stripboard/strip_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"

#include <optional>
#include <vector>

namespace tarvo {

// What the comparators of one strip read, taken from the database once.
struct BoneyardStripKeys {
    kestrin::StripPtr strip;
    // The strip's own set, INT/EXT and DAY/NIGHT records (absent: none found).
    std::optional<QString> setTitle;
    std::optional<QString> intExtTitle;
    std::optional<QString> dayNightTitle;
    QString dayNightUUID;  // of the found record
    std::optional<QString> locationName;
    QString locationUUID;  // of the found record
    bool hasScenes = false;
    qint64 firstSceneSortOrder = 0;  // the first scene's script order (0 when not found)
};

class BoneyardStripSort {
public:
    // Reads the keys of each strip. With `findFirstScenes` each strip's first scene (its lowest
    // strip-scene link) is read and written to its transient first-scene values; a strip without
    // scenes has them reset (no set, sort order 0) rather than keeping another view's values.
    static std::vector<BoneyardStripKeys> keysOf(kestrin::Production& production,
                                                 const kestrin::RecordList<kestrin::Strip>& strips,
                                                 bool findFirstScenes);
    // -1 when the receiver sorts first, 1 after, 0 the same, by the code's comparator.
    static int compare(const BoneyardStripKeys& receiver, const BoneyardStripKeys& other, int code);
    // Sorts in place with one code; a code outside 1 to 5 leaves the list.
    static void sortStrips(kestrin::Production& production,
                           kestrin::RecordList<kestrin::Strip>& strips, int code);
    // Sorts in place by the levels (with the first level off the list stays as given).
    static void sortStrips(kestrin::Production& production,
                           kestrin::RecordList<kestrin::Strip>& strips,
                           const StripSortLevels& levels);
    // The value that stays equal within a group of the code; none for a set key of a strip
    // without scenes, which stands in a group of its own.
    static std::optional<QString> groupKey(const BoneyardStripKeys& keys, int code);
};

}  // namespace tarvo
