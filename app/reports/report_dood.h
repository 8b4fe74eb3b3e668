// The cast Day-Out-of-Days of a stripboard: a row per character (number and name) and a column
// per kept shoot day with the character's code, then Travel, Work, Hold, Holiday, Start, Finish
// and Total; bands of columns stack on a page when the rows leave room for more than one.

#pragma once

#include "app/reports/day_out_of_days_report.h"
#include "kestrin/records/character.h"

#include <optional>

namespace tarvo {

// Main thread only.
class ReportDooD : public DayOutOfDaysReport {
public:
    // `characters`: the characters to list; none for every character on the board's strips.
    ReportDooD(
        kestrin::Production& production, const kestrin::StripBoardPtr& stripBoard,
        const kestrin::MasterReportSettingPtr& settings, const kestrin::StripBoardDay& firstDay,
        const kestrin::StripBoardDay& lastDay,
        const std::optional<kestrin::RecordList<kestrin::Character>>& characters = std::nullopt);
};

}  // namespace tarvo
