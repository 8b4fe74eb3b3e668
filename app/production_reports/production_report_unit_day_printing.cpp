// The printed reports offered to the production reports window and the version sheet.

#include "app/production_reports/production_report_all_units.h"
#include "app/production_reports/production_report_printing.h"
#include "app/production_reports/production_report_unit_day.h"

namespace tarvo {

namespace {

// A null record gives an empty key, so a report can be asked for with any of its records absent.
QString keyOf(const kestrin::Record* record) {
    return record ? record->key() : QString();
}

// The two makers are assigned while this constant is initialised, so the assignments run as the
// program's statics are set up, without a call from elsewhere. The constant's own value carries no
// information. ProductionReportVersionPrinting::generate tests both makers before it uses either.
const bool kRegistered = [] {
    ProductionReportPrinting& printing = ProductionReportPrinting::shared();
    printing.makeUnitDayReport =
        [](kestrin::Production& production, const kestrin::ProductionReportPtr& report,
           const kestrin::ProductionReportDayPtr& day,
           const kestrin::ProductionReportVersionPtr& version,
           const kestrin::MasterReportSettingPtr& settings, const QString& unitHeading,
           bool showSummaryInfo) -> std::unique_ptr<PrintableReport> {
        // The printed report is given keys instead of the record pointers this maker receives;
        // only the production and the settings are passed on as they came.
        return std::make_unique<ReportProductionReport>(production, settings, keyOf(report.get()),
                                                        keyOf(day.get()), keyOf(version.get()),
                                                        unitHeading, showSummaryInfo);
    };
    printing.makeAllUnitsReport =
        [](kestrin::Production& production, const kestrin::ProductionReportPtr& report,
           const kestrin::ProductionReportVersionPtr& version,
           const kestrin::MasterReportSettingPtr& settings) -> std::unique_ptr<PrintableReport> {
        return std::make_unique<ReportProductionReportAllUnits>(
            production, settings, keyOf(report.get()), keyOf(version.get()));
    };
    return true;
}();

}  // namespace

}  // namespace tarvo
