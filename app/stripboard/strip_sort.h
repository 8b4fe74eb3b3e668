// The multi-level sort of a stripboard's strips: up to five keys (set, day or night, location,
// script day, scene), each later key ordering the runs of strips that the keys before it leave
// equal. The comparators of the strips data are not strict weak orderings, so every pass goes
// through the project's stable merge sort.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <array>

namespace tarvo {

// The codes of the five levels; 0 switches a level off (and every level after it).
struct StripSortLevels {
    static constexpr int kNone = 0;
    static constexpr int kSet = 1;
    static constexpr int kDayNight = 2;
    static constexpr int kLocation = 3;
    static constexpr int kScriptDay = 4;
    static constexpr int kScene = 5;

    std::array<int, 5> codes{};

    int level(int number) const { return codes[static_cast<size_t>(number - 1)]; }
    void setLevel(int number, int code) { codes[static_cast<size_t>(number - 1)] = code; }
    bool isOn() const { return codes[0] != kNone; }
    bool uses(int code) const;
    bool operator==(const StripSortLevels& other) const = default;
};

class StripSort {
public:
    // Sorts the strips with the comparator of the code; a code outside 1 to 5 leaves them.
    static void sortStrips(kestrin::Production& production,
                           kestrin::RecordList<kestrin::Strip>& strips, int code);
    // Puts the links of one day part into the order of the levels, changing none of them. A link
    // whose strip is gone is left out of the answer. With the first level off the links come back
    // as given.
    static kestrin::RecordList<kestrin::StripBoardDayStrip> sortLinks(
        kestrin::Production& production,
        const kestrin::RecordList<kestrin::StripBoardDayStrip>& links,
        const StripSortLevels& levels);
    // A strip's key for a code, compared as text; none when the strip has no value at all (a set
    // key of a strip whose first scene was never found).
    static std::optional<QString> keyOf(const kestrin::Strip& strip, int code);
    // Sets the strip's first-scene values (its lowest scene link's set and script order); a strip
    // without scene links keeps what it had.
    static void findFirstScene(kestrin::Production& production, kestrin::Strip& strip);
};

}  // namespace tarvo
