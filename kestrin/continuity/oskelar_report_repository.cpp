/*
 * Finds and orders continuity reports, those of a production and those of the master file. Each
 * finder runs a fixed SELECT, with the layout class bound where one is asked for, and fills the
 * caller's list through retainRecords. No SELECT sets an order, so a caller who needs one sorts
 * with sortBySectionReportTypeSortOrder.
 */
#include "kestrin/continuity/oskelar_report_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/live_row_count.h"

namespace kestrin {

namespace {

const FinderText kReportsOfLayoutClass(
    "SELECT OskelarReportUUID FROM tblOskelarReport WHERE AllowLayoutForReportType = ? AND "
    "DeletedFlag = 0");
const FinderText kNotificationReports(
    "SELECT OskelarReportUUID FROM tblOskelarReport WHERE ReportType = 1 AND DeletedFlag = 0");
// The counterpart of the notification finder's text; a report whose type is NULL meets neither
// condition and is found by neither.
const FinderText kNonNotificationReports(
    "SELECT OskelarReportUUID FROM tblOskelarReport WHERE ReportType <> 1 AND DeletedFlag = 0");
const FinderText kMasterReportsOfLayoutClass(
    "SELECT MasterOskelarReportUUID FROM tblMasterOskelarReport WHERE AllowLayoutForReportType = "
    "? AND DeletedFlag = 0",
    DatabaseKind::Master);
// Soft-deleted rows are dropped by the retain.
const FinderText kNonNotificationMasterReports(
    "SELECT MasterOskelarReportUUID FROM tblMasterOskelarReport WHERE ReportType <> 1",
    DatabaseKind::Master);

// A later field counts only when the earlier ones are equal: section 1, type 3, order 9 comes
// before section 2, type 0, order 1. One template serves both record types, so production and
// master lists sort alike.
template <class R>
int compareReportPlaces(const R& first, const R& second) {
    if (first.section() != second.section()) {
        return first.section() > second.section() ? 1 : -1;
    }
    if (first.reportType() != second.reportType()) {
        return first.reportType() > second.reportType() ? 1 : -1;
    }
    // Reports equal in all three fields answer 1 whichever comes first, never 0, so do not use a 0
    // to recognise equals.
    return first.sortOrder() >= second.sortOrder() ? 1 : -1;
}

}  // namespace

int sortBySectionReportTypeSortOrder(const OskelarReport& first, const OskelarReport& second) {
    return compareReportPlaces(first, second);
}

int sortBySectionReportTypeSortOrder(const MasterOskelarReport& first,
                                     const MasterOskelarReport& second) {
    return compareReportPlaces(first, second);
}

void copyFromMasterOskelarReport(OskelarReport& report, const MasterOskelarReport& master) {
    report.copyFromTwin(master);
}

void retainOskelarReportsForAllowLayoutForReportType(Production& production,
                                                     RecordList<OskelarReport>& list,
                                                     qint64 allowLayoutForReportType) {
    retainRecords(production, list, Query(kReportsOfLayoutClass, {allowLayoutForReportType}));
}

void retainNotificationOskelarReports(Production& production, RecordList<OskelarReport>& list) {
    retainRecords(production, list, Query(kNotificationReports));
}

void retainNonNotificationOskelarReports(Production& production, RecordList<OskelarReport>& list) {
    retainRecords(production, list, Query(kNonNotificationReports));
}

// False also when the table can't be read, so it does not prove that there are no reports.
bool anyMasterOskelarReports(MasterData& masterData) {
    return anyLiveRows(masterData, MasterOskelarReport::tableDef());
}

void retainMasterOskelarReportsForAllowLayoutForReportType(MasterData& masterData,
                                                           RecordList<MasterOskelarReport>& list,
                                                           qint64 allowLayoutForReportType) {
    retainRecords(masterData, list, Query(kMasterReportsOfLayoutClass, {allowLayoutForReportType}));
}

void retainNonNotificationMasterOskelarReports(MasterData& masterData,
                                               RecordList<MasterOskelarReport>& list) {
    retainRecords(masterData, list, Query(kNonNotificationMasterReports));
}

}  // namespace kestrin
