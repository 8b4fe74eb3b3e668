// When shots and takes started, and the orders that follow from it: the earliest clip start of a
// shot, shots by the start of their first take, and takes by their own start.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/shot.h"
#include "kestrin/records/take.h"

#include <QDateTime>
#include <optional>

namespace kestrin {

// The earliest start of the shot's live clips of live take camera settings of live takes, clips
// without a start left out; none without one (logged "Error retainShots" when the query can't be
// run, unless the file has no continuity tables).
std::optional<QDateTime> startDateTimeForShotUUID(Production& production, const QString& shotUUID);

// The comparison of two shots by the start of their first take (none when the shot has no live
// take or its first take no readable start): none first, -1 whichever is the receiver when both
// have none; else the earlier first, 0 for the same second.
int compareShotStarts(const std::optional<QDateTime>& receiver,
                      const std::optional<QDateTime>& other);
// The start of the shot's first take (the live take with the lowest number), as compared above.
std::optional<QDateTime> firstTakeStart(Production& production, const Shot& shot);
std::optional<QDateTime> firstTakeStartForShotUUID(Production& production, const QString& shotUUID);
// Sorts the shots by compareShotStarts, reading each shot's first take once.
void sortShotsByStartDateTime(Production& production, RecordList<Shot>& shots);

// -1 when the receiver's start does not read as a date (also when the other's doesn't either), 1
// when only the other's doesn't, else the earlier first and 0 for the same second.
int sortByOrderShot(const Take& receiver, const Take& other);
// Sorts the takes by sortByOrderShot, reading each start once.
void sortTakesByOrderShot(RecordList<Take>& takes);

}  // namespace kestrin
