/*
 * Works out when shots and takes started and orders them by it. A shot's start comes from two
 * places: startDateTimeForShotUUID takes the minimum over clips in one SQL query, while the shot
 * sort reads the StartDateTime of the shot's first take. Both paths end in timeFromString, and a
 * start that is absent or unreadable travels on as nullopt, which compareShotStarts puts first.
 */
#include "kestrin/continuity/shot_start_order.h"

#include "kestrin/continuity/take_repository.h"
#include "kestrin/core/keyed_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// The comparison with the year 1 value also drops a NULL StartDateTime, since NULL <> x is not
// true. With no clip left, MIN still yields one row, holding NULL.
const FinderText kEarliestClipStartOfShot(
    "SELECT MIN(tblClip.StartDateTime) FROM tblClip JOIN tblTakeCameraSetting ON "
    "tblTakeCameraSetting.TakeCameraSettingUUID = tblClip.TakeCameraSettingUUID JOIN tblTake ON "
    "tblTake.TakeUUID = tblTakeCameraSetting.TakeUUID WHERE tblTake.ShotUUID = ? AND "
    "tblClip.StartDateTime <> '0001-01-01 00:00:00' AND tblClip.DeletedFlag = 0 AND "
    "tblTakeCameraSetting.DeletedFlag = 0 AND tblTake.DeletedFlag = 0");

int compareDates(const QDateTime& first, const QDateTime& second) {
    return first < second ? -1 : (second < first ? 1 : 0);
}

}  // namespace

std::optional<QDateTime> startDateTimeForShotUUID(Production& production, const QString& shotUUID) {
    const auto stored = textForQuery(production, kEarliestClipStartOfShot, {shotUUID});
    // Only this branch logs; an empty or unreadable text further down returns none silently.
    if (!stored) {
        repository_detail::logRetainFailure(production, Shot::tableDef());
        return std::nullopt;
    }
    const auto shown = dateStringForDisplayWithFormat(*stored, QLatin1String(kDateTimePattern));
    if (!shown || shown->isEmpty()) {
        return std::nullopt;
    }
    return timeFromString(*shown);
}

int compareShotStarts(const std::optional<QDateTime>& receiver,
                      const std::optional<QDateTime>& other) {
    // The receiver is tested first, which is what makes two absent starts give -1 instead of 0.
    if (!receiver) {
        return -1;
    }
    if (!other) {
        return 1;
    }
    return compareDates(*receiver, *other);
}

std::optional<QDateTime> firstTakeStart(Production& production, const Shot& shot) {
    return firstTakeStartForShotUUID(production, shot.shotUUID());
}

std::optional<QDateTime> firstTakeStartForShotUUID(Production& production,
                                                   const QString& shotUUID) {
    const TakePtr first = firstTakeForShotUUID(production, shotUUID);
    return first ? timeFromString(first->startDateTime()) : std::nullopt;
}

void sortShotsByStartDateTime(Production& production, RecordList<Shot>& shots) {
    // Reading a key looks up the shot's first take in the production, so it belongs in the key
    // function and not in the comparison.
    sortByKeys(
        shots, [&production](const ShotPtr& shot) { return firstTakeStart(production, *shot); },
        &compareShotStarts);
}

int sortByOrderShot(const Take& receiver, const Take& other) {
    return compareShotStarts(timeFromString(receiver.startDateTime()),
                             timeFromString(other.startDateTime()));
}

void sortTakesByOrderShot(RecordList<Take>& takes) {
    sortByKeys(
        takes, [](const TakePtr& take) { return timeFromString(take->startDateTime()); },
        &compareShotStarts);
}

}  // namespace kestrin
