// How the production reports window and the version sheet get the two printed production
// reports: the report of one unit's shoot day and the report of the date across all units. The
// printed reports register their factories here; until they do, nothing is printed.

#pragma once

#include "app/reports/printable_report.h"
#include "kestrin/core/production.h"
#include "kestrin/records/master_report_setting.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/production_report_version.h"

#include <QString>
#include <functional>
#include <memory>

namespace tarvo {

// Main thread only.
struct ProductionReportPrinting {
    // The report of one shoot day of the report, under its unit's title, with or without the
    // summary; `version` may be null (a day printed from the list). Null when it can't be made.
    using UnitDayFactory = std::function<std::unique_ptr<PrintableReport>(
        kestrin::Production& production, const kestrin::ProductionReportPtr& report,
        const kestrin::ProductionReportDayPtr& day,
        const kestrin::ProductionReportVersionPtr& version,
        const kestrin::MasterReportSettingPtr& settings, const QString& unitHeading,
        bool showSummaryInfo)>;
    // The report of the version's date across all units.
    using AllUnitsFactory = std::function<std::unique_ptr<PrintableReport>(
        kestrin::Production& production, const kestrin::ProductionReportPtr& report,
        const kestrin::ProductionReportVersionPtr& version,
        const kestrin::MasterReportSettingPtr& settings)>;

    UnitDayFactory makeUnitDayReport;
    AllUnitsFactory makeAllUnitsReport;

    // The factories of the running application.
    static ProductionReportPrinting& shared() {
        static ProductionReportPrinting printing;
        return printing;
    }
};

}  // namespace tarvo
