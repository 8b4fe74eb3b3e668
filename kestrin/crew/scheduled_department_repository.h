// The scheduled departments of shoot days (ScheduledDepartment): one department's block on a day's
// call sheet. Their call-sheet order, the finders by day and department, and the tests for crew
// and for crew who share data. Finders hand out live rows only, in row order, each retained for
// the caller; the delete with its children is deleteScheduledDepartmentUUID
// (scheduled_crew_deletion.h).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department.h"

#include <QSet>
#include <QString>

namespace kestrin {

// By the departments' SortOrder (signed); rows whose department is missing or soft-deleted come
// last, equal among themselves.
int sortByDepartmentCallSheetOrder(Production& production, const ScheduledDepartment& receiver,
                                   const ScheduledDepartment& other);
// Sorts a list by sortByDepartmentCallSheetOrder, each department looked up once.
void sortScheduledDepartmentsByDepartmentCallSheetOrder(Production& production,
                                                        RecordList<ScheduledDepartment>& list);

// Every scheduled department of the shoot day.
void retainScheduledDepartmentsForStripBoardDayUUID(Production& production,
                                                    RecordList<ScheduledDepartment>& list,
                                                    const QString& stripBoardDayUUID);
// The shoot day's scheduled departments of that department.
void retainScheduledDepartmentsForStripBoardDayUUIDForDepartmentUUID(
    Production& production, RecordList<ScheduledDepartment>& list, const QString& stripBoardDayUUID,
    const QString& departmentUUID);
// The first of them; not held for the caller.
ScheduledDepartmentPtr getScheduledDepartmentForStripBoardDayUUIDForDepartmentUUID(
    Production& production, const QString& stripBoardDayUUID, const QString& departmentUUID);

// Whether a live assignment, crew or additional crew, is under the scheduled department; no when
// the count fails.
bool anyScheduledDepartmentParticipantsForScheduledDepartmentUUID(
    Production& production, const QString& scheduledDepartmentUUID);
// Whether a live item or additional-crew line is under the scheduled department; yes when the
// count fails, so that nothing is taken for empty on a guess.
bool anyScheduledDepartmentItemsOrAdditionalCrewsForScheduledDepartmentUUID(
    Production& production, const QString& scheduledDepartmentUUID);
// Whether a crew member of a live assignment, through a live crew call and a live participant,
// shares data (DataSharingStatus 3 or 99); no when the count fails (logged).
bool anyDataSharingScheduledDepartmentParticipantsForScheduledDepartmentUUID(
    Production& production, const QString& scheduledDepartmentUUID);
// The scheduled departments of the day for which that answer is yes, read at once; none when
// the read fails (logged).
QSet<QString> dataSharingScheduledDepartmentUUIDsForStripBoardDayUUID(
    Production& production, const QString& stripBoardDayUUID);

}  // namespace kestrin
