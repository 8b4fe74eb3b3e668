// Production reports, their versions and the versions' approvals: the finders, the check that a
// date has no other report, the delete of a report with its day links, and their orderings.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/production_report_version_approval.h"

#include <QDate>
#include <QString>

namespace kestrin {

// Every live report, unordered.
void retainProductionReportsAll(Production& production, RecordList<ProductionReport>& list);
// Whether a live report other than `ignoreProductionReportUUID` ("" leaves none out) covers the
// day.
bool productionReportExistsWithDateIgnoreProductionReportUUID(
    Production& production, const QDate& date, const QString& ignoreProductionReportUUID);
// Soft-deletes the report, then its live day links, under one new delete group in one savepoint;
// they leave their caches. Versions and their approvals stay. The empty key deletes nothing.
// Gives whether every delete was written.
bool deleteProductionReport(Production& production, const QString& productionReportUUID);

// The live versions of the report, unordered.
void retainProductionReportVersionsForProductionReportUUID(
    Production& production, RecordList<ProductionReportVersion>& list,
    const QString& productionReportUUID);
// The live approvals of the version, unordered; and those of one approver.
void retainProductionReportVersionApprovalsForProductionReportVersionUUID(
    Production& production, RecordList<ProductionReportVersionApproval>& list,
    const QString& productionReportVersionUUID);
void retainProductionReportVersionApprovalsForProductionReportVersionUUIDForParticipantUUID(
    Production& production, RecordList<ProductionReportVersionApproval>& list,
    const QString& productionReportVersionUUID, const QString& participantUUID);

// The earlier report date first; a report without a readable date last, equal to another such.
int sortProductionReportsByDate(const ProductionReport& first, const ProductionReport& second);
// Sorts `list` stably by that rule, reading each report's date once.
void sortProductionReportsByDate(RecordList<ProductionReport>& list);
// The earlier VersionDateTime first, by day and then by time; one without a readable value last.
// Read as a moment, not compared as text: "MM/dd/yyyy" text would put 01/02/2024 before
// 12/30/2023, listing a report's versions out of time order across a year end.
int sortProductionReportVersionByVersionDateTime(const ProductionReportVersion& first,
                                                 const ProductionReportVersion& second);
// By the sort order of each day's unit; days of units of one sort order keep their order (the
// later never comes before). A day whose shoot day, stripboard or unit is missing goes last,
// equal only to another such: taking it as equal to every day, or as sort order 0 on one side
// only, is no consistent order, and a sort could then place it anywhere.
int sortProductionReportDayByUnitSortOrder(Production& production, const ProductionReportDay& first,
                                           const ProductionReportDay& second);
// Sorts the days stably by that comparison.
void sortProductionReportDaysByUnitSortOrder(Production& production,
                                             RecordList<ProductionReportDay>& list);

}  // namespace kestrin
