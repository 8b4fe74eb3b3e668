/*
 * Reads production-report day links, and the shoot days they name, by running one fixed statement
 * for each finder and retaining the records behind the keys. The two finders without a key
 * argument test DeletedFlag in their SQL and go through retainRecordsFromRows; the two that take a
 * key go through retainRecords.
 */
#include "kestrin/notes/production_report_day_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"

namespace kestrin {

namespace {

// The text has no DeletedFlag test and no ORDER BY, so the statement itself promises no order.
const FinderText kReportDaysOfDay(
    "SELECT ProductionReportDayUUID FROM tblProductionReportDay WHERE StripBoardDayUUID = ?");
// In the order the links were made, which sorts by unit keep among the days of one unit.
const FinderText kReportDaysOfReport(
    "SELECT ProductionReportDayUUID FROM tblProductionReportDay WHERE ProductionReportUUID = ? "
    "ORDER BY rowid");

const FinderText kAllReportDays(
    "SELECT ProductionReportDayUUID FROM tblProductionReportDay WHERE DeletedFlag = 0 ORDER BY "
    "rowid");
// IN yields a shoot day once even when two reports link to it; a day named by deleted links alone
// is left out.
const FinderText kShootDaysOfReportDays(
    "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE DeletedFlag = 0 AND StripBoardDayUUID "
    "IN (SELECT StripBoardDayUUID FROM tblProductionReportDay WHERE DeletedFlag = 0)");

}  // namespace

void retainProductionReportDaysAll(Production& production, RecordList<ProductionReportDay>& list) {
    retainRecordsFromRows(production, list, kAllReportDays, {});
}

void retainStripBoardDaysOfProductionReportDays(Production& production,
                                                RecordList<StripBoardDay>& list) {
    retainRecordsFromRows(production, list, kShootDaysOfReportDays, {});
}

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
