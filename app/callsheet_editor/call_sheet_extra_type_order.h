// The order of a day's extra types on the call sheet: by the earliest strip of the day that
// carries each type, then by title. The key is kept beside the records, so shared records are
// never given a sort order a later save would store.

#pragma once

#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QString>
#include <utility>
#include <vector>

namespace tarvo {

// The earliest placement of the type on the day: the smallest SortOrder of the day's strips
// that carry it, starting from `start` (0 counts as none).
qint64 earliestStripOrderForExtraType(kestrin::Production& production,
                                      const QString& stripBoardDayUUID,
                                      const QString& extraTypeUUID, qint64 start);

// Sorts records that answer extraTypeUUID(), sortOrder() and title() (extra types, or rows that
// stand for them) by their earliest strip of the day, then by title without regard to case.
template <class R>
void sortExtraTypesByEarliestStrip(kestrin::Production& production,
                                   std::vector<std::shared_ptr<R>>& records,
                                   const QString& stripBoardDayUUID) {
    std::vector<std::pair<qint64, std::shared_ptr<R>>> keyed;
    keyed.reserve(records.size());
    for (const auto& record : records) {
        keyed.emplace_back(
            earliestStripOrderForExtraType(production, stripBoardDayUUID, record->extraTypeUUID(),
                                           record->sortOrder()),
            record);
    }
    kestrin::mergeSort(keyed, [](const auto& b, const auto& a) {
        if (b.first != a.first) {
            return b.first < a.first;
        }
        return b.second->title().compare(a.second->title(), Qt::CaseInsensitive) < 0;
    });
    for (size_t index = 0; index < keyed.size(); ++index) {
        records[index] = keyed[index].second;
    }
}

}  // namespace tarvo
