/*
 * Supplies comparison functions for the pick-list records, one overload per record type, each
 * passing its two entries to one of two shared comparers. Sort order and title are the two keys,
 * and they differ in how they treat a tie: the first picks a side, the second answers 0. Because
 * the overloads share a name, taking the address of one needs a context that names the record
 * type. A change to a comparer changes the order of each list that goes through it.
 */
#include "kestrin/continuity/continuity_type_orders.h"

#include "kestrin/core/sort_orders.h"

namespace kestrin {

// With equal sort orders, say 4 and 4, the answer is 1 in both directions, so each entry claims to
// belong after the other. A merge step can live with that, but an algorithm that relies on a
// strict weak order, such as std::sort, can't.
int sortBySortOrder(const SelectType& first, const SelectType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const ISOType& first, const ISOType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const FOrTStopType& first, const FOrTStopType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const TakeType& first, const TakeType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const ShotLookType& first, const ShotLookType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const FrameRateType& first, const FrameRateType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const ShutterAngleType& first, const ShutterAngleType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const ColorTemperatureType& first, const ColorTemperatureType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const CameraModeType& first, const CameraModeType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const FilmStockType& first, const FilmStockType& second) {
    return compareSortOrderNeverSame(first, second);
}

// The master lists start here. Both parameters have the same type, so no overload orders a
// production entry against a master one.
int sortBySortOrder(const MasterSelectType& first, const MasterSelectType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const MasterISOType& first, const MasterISOType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const MasterShotLookType& first, const MasterShotLookType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const MasterFOrTStopType& first, const MasterFOrTStopType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const MasterFilmStockType& first, const MasterFilmStockType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const MasterShutterAngleType& first, const MasterShutterAngleType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const MasterColorTemperatureType& first,
                    const MasterColorTemperatureType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const MasterFrameRateType& first, const MasterFrameRateType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortBySortOrder(const MasterCameraModeType& first, const MasterCameraModeType& second) {
    return compareSortOrderNeverSame(first, second);
}

// Agrees with sortCameraTypeBySortOrder for the production list: 2 against 3 gives -1 and 3
// against 3 gives 1 in both, so the two lists sort by the same rule.
int sortBySortOrder(const MasterCameraType& first, const MasterCameraType& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortByTitle(const ShutterAngleType& first, const ShutterAngleType& second) {
    return compareTitlesIgnoringCase(first, second);
}

// Titles are compared as text, not as numbers: "1600" comes before "800" because "1" is less than
// "8". Use sortBySortOrder where the list's own order is wanted.
int sortByTitle(const ISOType& first, const ISOType& second) {
    return compareTitlesIgnoringCase(first, second);
}

int sortByTitle(const FrameRateType& first, const FrameRateType& second) {
    return compareTitlesIgnoringCase(first, second);
}

int sortByTitle(const ColorTemperatureType& first, const ColorTemperatureType& second) {
    return compareTitlesIgnoringCase(first, second);
}

// The first differing character decides, so "f/8" comes before "T2" and the numbers are not
// reached.
int sortByTitle(const FOrTStopType& first, const FOrTStopType& second) {
    return compareTitlesIgnoringCase(first, second);
}

int sortByTitle(const CameraModeType& first, const CameraModeType& second) {
    return compareTitlesIgnoringCase(first, second);
}

}  // namespace kestrin
