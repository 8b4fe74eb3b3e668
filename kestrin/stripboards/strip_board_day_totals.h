// The totals a day row of a stripboard shows: pages, running time and cast read in one query, then
// the departments, crew and extras of the day. Each answer is the one the day's own count gives
// (kestrin/calendar/strip_board_day_counts.h).

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

struct StripBoardDayTotals {
    qint64 eighths = 0;       // of the live strips placed on the day
    qint64 minutes = 0;       // their running time
    qint64 cast = 0;          // distinct characters of those strips
    qint64 departments = 0;   // distinct departments of their strip departments
    qint64 participants = 0;  // distinct crew assigned on the board to those departments
    qint64 extras = 0;        // per extra type the largest quantity one strip needs, summed
};

// The totals of one day in one query, for a view that shows only some of the board's days. False
// when SQLite refuses the query (then `totals` is left as it was).
bool totalsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID,
                                StripBoardDayTotals& totals);

}  // namespace kestrin
