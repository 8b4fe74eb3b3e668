// The continuity report definitions of a production and of the master file: the order of the
// report list, the copy of a master definition into a production, and the finders by layout class
// and by notification type. No finder orders its rows.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_oskelar_report.h"
#include "kestrin/records/oskelar_report.h"

namespace kestrin {

// By Section, then ReportType, then SortOrder, all ascending: -1 or 1, never 0, so sort only with
// the merge sort.
int sortBySectionReportTypeSortOrder(const OskelarReport& first, const OskelarReport& second);
int sortBySectionReportTypeSortOrder(const MasterOskelarReport& first,
                                     const MasterOskelarReport& second);

// Gives the report, through its setters, the master's key, titles, section, order, type, layout
// class and style; only changed columns become dirty. DeletedFlag and ProductionUUID stay.
void copyFromMasterOskelarReport(OskelarReport& report, const MasterOskelarReport& master);

// The live reports of the layout class (AllowLayoutForReportType).
void retainOskelarReportsForAllowLayoutForReportType(Production& production,
                                                     RecordList<OskelarReport>& list,
                                                     qint64 allowLayoutForReportType);
// The live notifications (ReportType 1), and the live reports of every other type.
void retainNotificationOskelarReports(Production& production, RecordList<OskelarReport>& list);
void retainNonNotificationOskelarReports(Production& production, RecordList<OskelarReport>& list);

// Whether the master list has a live row; no when it can't be read (logged).
bool anyMasterOskelarReports(MasterData& masterData);
void retainMasterOskelarReportsForAllowLayoutForReportType(MasterData& masterData,
                                                           RecordList<MasterOskelarReport>& list,
                                                           qint64 allowLayoutForReportType);
// The master reports of every type but notifications, rows read live and cached records as they
// stand in memory.
void retainNonNotificationMasterOskelarReports(MasterData& masterData,
                                               RecordList<MasterOskelarReport>& list);

}  // namespace kestrin
