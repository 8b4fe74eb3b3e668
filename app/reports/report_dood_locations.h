// The Day-Out-of-Days of the locations and sets of a stripboard: a row per location (or, for
// strips without one, per set, marked "*") and a column per kept shoot day, then Travel, Work,
// Holiday, Start, Finish and Total; a page showing a set carries the "* Set" legend.

#pragma once

#include "app/reports/day_out_of_days_report.h"

namespace tarvo {

// Main thread only.
class ReportDOODLocations : public DayOutOfDaysReport {
public:
    ReportDOODLocations(kestrin::Production& production, const kestrin::StripBoardPtr& stripBoard,
                        const kestrin::MasterReportSettingPtr& settings,
                        const kestrin::StripBoardDay& firstDay,
                        const kestrin::StripBoardDay& lastDay);

protected:
    void layOutAfterRows(ReportLayout& layout, qreal y, bool pageHoldsSet) override;
};

}  // namespace tarvo
