// What the row of a shoot day shows in the production reports list and the day picker: its unit,
// its title and its date, the date in red when the day is blocked or not scheduled.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace tarvo {

struct ProductionReportDayLabels {
    QString unit;
    QString title;
    QString date;
    bool dateInRed = true;

    // The labels of the shoot day; a missing day, board, phase or unit leaves its labels empty,
    // and a day without a scheduled date reads "Not Scheduled".
    static ProductionReportDayLabels forStripBoardDay(kestrin::Production& production,
                                                      const kestrin::StripBoardDay* day);
};

}  // namespace tarvo
