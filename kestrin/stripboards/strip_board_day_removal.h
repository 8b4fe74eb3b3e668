// Day breaks taken off a stripboard in data terms: a day leaves the board and its strips join
// another day (or the head of the board), or several days merge into one, with the banners
// taken off first before a sort. Each writes through the caller's unit of work and announces
// itself with StripBoardChanges::stripBoardScheduleChanged once the unit commits.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// Deletes the day (with its crew calls, attachments and production-report days) and moves every
// placement of it onto `intoDayUUID`, another day of the board or the board's own key for its
// head. On a day the moved strips follow the day's own in their order; with end-of-day rows on
// they keep their sides, unless the day already holds strips after its end-of-day row, which they
// then all follow. That day numbers its strips 1, 2, 3 ... as it shows them; at the head they keep
// their numbers and stand before the end-of-day row. The days are then numbered from 1 in their
// order and the working days counted again.
bool removeDay(Production& production, const QString& stripBoardUUID, const QString& dayUUID,
               const QString& intoDayUUID, UnitOfWork& unitOfWork);

// Deletes the days (with what hangs on them) and moves every placement of them onto
// `intoDayUUID`: its own strips, then each day's in the order given, each as it shows them, are
// numbered 1, 2, 3 ... With end-of-day rows on, the end-of-day row of `closingDayUUID` (one of
// the days, or `intoDayUUID`) closes the merged day: the strips after it stay after it, every
// other strip stands before it. Days keep their numbers.
bool mergeDays(Production& production, const QString& stripBoardUUID, const QString& intoDayUUID,
               const QStringList& dayUUIDs, const QString& closingDayUUID, UnitOfWork& unitOfWork);

// Soft-deletes the placements of banner strips on the days given (the head keeps its banners).
bool takeBannersOffDays(Production& production, const QString& stripBoardUUID,
                        const QStringList& dayUUIDs, UnitOfWork& unitOfWork);

}  // namespace kestrin
