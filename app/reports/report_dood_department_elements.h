// The Day-Out-of-Days of one department's breakdown elements on a stripboard: a row per element
// scheduled on the board and a column per kept shoot day, then Travel, Work, Holiday, Start,
// Finish and Total; one band of columns per page.

#pragma once

#include "app/reports/day_out_of_days_report.h"
#include "kestrin/records/department.h"

namespace tarvo {

// Main thread only.
class ReportDOODDepartmentElements : public DayOutOfDaysReport {
public:
    ReportDOODDepartmentElements(kestrin::Production& production,
                                 const kestrin::StripBoardPtr& stripBoard,
                                 const kestrin::Department& department,
                                 const kestrin::MasterReportSettingPtr& settings,
                                 const kestrin::StripBoardDay& firstDay,
                                 const kestrin::StripBoardDay& lastDay);
};

}  // namespace tarvo
