// The special-equipment Day-Out-of-Days of a stripboard: a row per item of special equipment
// booked on the board and a column per kept shoot day of the chosen range, then Travel, Work,
// Holiday, Start, Finish and Total; one band of columns per page.

#pragma once

#include "app/reports/day_out_of_days_report.h"

namespace tarvo {

// Main thread only.
class ReportDooDSpecialEquipment : public DayOutOfDaysReport {
public:
    ReportDooDSpecialEquipment(kestrin::Production& production,
                               const kestrin::StripBoardPtr& stripBoard,
                               const kestrin::MasterReportSettingPtr& settings,
                               const kestrin::StripBoardDay& firstDay,
                               const kestrin::StripBoardDay& lastDay);
};

}  // namespace tarvo
