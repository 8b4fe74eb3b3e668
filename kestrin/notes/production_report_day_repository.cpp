#include "kestrin/notes/production_report_day_repository.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kReportDaysOfDay(
    "SELECT ProductionReportDayUUID FROM tblProductionReportDay WHERE StripBoardDayUUID = ?");
const FinderText kReportDaysOfReport(
    "SELECT ProductionReportDayUUID FROM tblProductionReportDay WHERE ProductionReportUUID = ?");

}  // namespace

void retainProductionReportDaysForStripBoardDayUUID(Production& production,
                                                    RecordList<ProductionReportDay>& list,
                                                    const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kReportDaysOfDay, {stripBoardDayUUID}));
}

void retainProductionReportDaysForProductionReportUUID(Production& production,
                                                       RecordList<ProductionReportDay>& list,
                                                       const QString& productionReportUUID) {
    retainRecords(production, list, Query(kReportDaysOfReport, {productionReportUUID}));
}

}  // namespace kestrin
