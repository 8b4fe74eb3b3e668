/*
 * Orders shots by when their first take began. The starts are read and parsed into a table before
 * sorting, so comparisons never touch the database.
 */
#include "kestrin/continuity/shot_order.h"

#include "kestrin/continuity/take_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"

#include <QDateTime>
#include <QHash>
#include <optional>

namespace kestrin {

std::optional<QDateTime> firstTakeStartOfShot(Production& production, const QString& shotUUID) {
    const TakePtr first = firstTakeForShotUUID(production, shotUUID);
    if (!first) {
        return std::nullopt;
    }
    return wallClockFromString(first->startDateTime(), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

void sortShotsByStartDateTime(Production& production, RecordList<Shot>& shots) {
    // Keyed by the record's address, which holds while the list being sorted keeps the records.
    QHash<const Shot*, std::optional<QDateTime>> starts;
    for (const ShotPtr& shot : shots) {
        starts.insert(shot.get(), firstTakeStartOfShot(production, shot->shotUUID()));
    }
    mergeSort(shots, [&starts](const ShotPtr& later, const ShotPtr& earlier) {
        const std::optional<QDateTime>& laterStart = starts[later.get()];
        const std::optional<QDateTime>& earlierStart = starts[earlier.get()];
        // True only when the later shot alone lacks a start, which moves it ahead; two shots
        // without one answer false and keep their order.
        if (!laterStart || !earlierStart) {
            return !laterStart && earlierStart;
        }
        return *laterStart < *earlierStart;
    });
}

}  // namespace kestrin
