// The totals every day row of a stripboard shows (pages, running time, cast), read for all the
// board's days in two grouped queries rather than three queries per day. Each answer is the one
// the day's own count gives (kestrin/calendar/strip_board_day_counts.h).

#pragma once

#include "kestrin/core/production.h"

#include <QHash>
#include <QString>

namespace kestrin {

struct StripBoardDayTotals {
    qint64 eighths = 0;  // of the live strips placed on the day
    qint64 minutes = 0;  // their running time
    qint64 cast = 0;     // distinct characters of those strips
};

// The totals of each day of the board that has live placements, by day key (a day without any
// has no entry: its counts are 0). False when SQLite refuses a query (then `totals` is partial).
bool totalsForStripBoardDaysOfStripBoardUUID(Production& production, const QString& stripBoardUUID,
                                             QHash<QString, StripBoardDayTotals>& totals);

// The totals of one day in one query, for a view that shows only some of the board's days. False
// when SQLite refuses the query (then `totals` is left as it was).
bool totalsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID,
                                StripBoardDayTotals& totals);

}  // namespace kestrin
