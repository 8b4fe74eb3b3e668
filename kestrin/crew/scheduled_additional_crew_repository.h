// Additional-crew lines of scheduled departments (ScheduledDepartmentAdditionalCrew): a number of
// extra people of one title that a department needs on a day. Their order by title, their copy
// from another day's line, and the finders of a day's and of a scheduled department's lines. The
// line delete is in scheduled_crew_deletion.h.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department_additional_crew.h"

#include <QString>

namespace kestrin {

// Source of additional-crew lines and department items.
inline constexpr qint64 kSourceNotSet = 0;
inline constexpr qint64 kSourceGenerated = 1;
inline constexpr qint64 kSourceByHand = 2;

// By the titles' SortOrder (signed); lines whose title is missing or soft-deleted come last, equal
// among themselves.
int sortScheduledDepartmentAdditionalCrewByTitle(Production& production,
                                                 const ScheduledDepartmentAdditionalCrew& receiver,
                                                 const ScheduledDepartmentAdditionalCrew& other);
// Sorts a list by that order, each title looked up once.
void sortScheduledDepartmentAdditionalCrewsByTitle(
    Production& production, RecordList<ScheduledDepartmentAdditionalCrew>& list);

// Copies the source's title, both quantities, override flag and Source through the setters and
// sets CopiedFromScheduledDepartmentAdditionalCrewUUID to its key. The key, DeletedFlag, owning
// scheduled department and every call-time column stay; nothing is written.
void copyFromSchedledDepartmentAdditionalCrew(ScheduledDepartmentAdditionalCrew& target,
                                              const ScheduledDepartmentAdditionalCrew& source);

// The live lines of the day's live scheduled departments, one use each, in row order.
void retainScheduledDepartmentAdditionalCrewsForStripBoardDayUUID(
    Production& production, RecordList<ScheduledDepartmentAdditionalCrew>& list,
    const QString& stripBoardDayUUID);

void retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentAdditionalCrew>& list,
    const QString& scheduledDepartmentUUID);

}  // namespace kestrin
