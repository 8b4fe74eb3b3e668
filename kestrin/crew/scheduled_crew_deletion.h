// The cascading deletes of a shoot day's crew rows: every crew call of a day with its assignments,
// one assignment and what it leaves empty, a scheduled department with its children, and an
// additional-crew line with the assignments that fill it. Each is one unit of work under one
// delete group (a savepoint inside a caller's transaction): a write that fails undoes all of it.
// A crew call goes only when no live assignment of any kind names it any more, so no call time,
// times worked or notes are stranded under a live additional-crew assignment. They work only
// through the production they are given, so a background job deletes through its own.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"

#include <QString>

namespace kestrin {

// Soft-deletes each crew call of the day and then its assignments, all under the caller's group;
// they leave the caches. Gives whether the delete was kept.
bool deleteScheduledParticipantsForStripBoardDayUUID(const QString& stripBoardDayUUID,
                                                     const QString& deleteGroupUUID,
                                                     Production& production);

// Under one new group: the assignment; its crew call when no live assignment of any kind is left
// on it; and, for a regular-crew assignment, its scheduled department (its own row) when no live
// assignment, item or additional-crew line is left under it. Gives whether the delete was kept; a
// key with no live row deletes nothing and gives true.
bool deleteScheduledDepartmentParticipantUUID(Production& production,
                                              const QString& scheduledDepartmentParticipantUUID);

// Under one new group: the department's items, assignments and additional-crew lines (each line
// alone), then every crew call of its day that no live assignment of any kind names, then the
// department. For a key with no live row the children are still deleted and no crew call is
// looked at. Gives whether the delete was kept.
bool deleteScheduledDepartmentUUID(Production& production, const QString& scheduledDepartmentUUID);

// Under one new group: each live assignment that fills the line (its scheduled department and
// title, additional crew), after its crew call when the call has no other live assignment on the
// line's day; then the line. A line whose scheduled department is missing has no day to look in:
// its fillers' crew calls stay. Gives whether the delete was kept; a key with no live line deletes
// nothing and gives true.
bool deleteScheduledDepartmentAdditionalCrewUUID(
    Production& production, const QString& scheduledDepartmentAdditionalCrewUUID);

}  // namespace kestrin
