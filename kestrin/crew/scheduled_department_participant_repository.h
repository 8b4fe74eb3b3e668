// The crew assignments of scheduled departments (ScheduledDepartmentParticipant): a crew call
// listed under a department of a shoot day with a title, as regular crew or as a named member of
// the department's additional-crew line of that title. Their call-sheet orders, finders and
// existence tests; finders hand out live rows only, in row order, each retained for the caller.
// The assignments of one crew call are found with
// retainScheduledDepartmentParticipantsForScheduledParticipantUUID (scheduled_crew_deletion.h).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department_participant.h"

#include <QString>
#include <vector>

namespace kestrin {

// By the titles' SortOrder, then the crew calls' crew members (sortByParticipantLastNameFirstName);
// a missing title or crew call comes last at its step.
int sortByDepartmentTitleSortOrder(Production& production,
                                   const ScheduledDepartmentParticipant& receiver,
                                   const ScheduledDepartmentParticipant& other);
// By the departments' SortOrder (through the scheduled departments), then the titles' SortOrder
// only; a missing scheduled department, department or title comes last at its step.
int sortByDepartmentDepartmentTitleSortOrder(Production& production,
                                             const ScheduledDepartmentParticipant& receiver,
                                             const ScheduledDepartmentParticipant& other);
// sortByDepartmentDepartmentTitleSortOrder, then callSheetSortOrder: never the same place; of two
// assignments equal on every key the receiver comes first.
int sortForCallSheet(Production& production, const ScheduledDepartmentParticipant& receiver,
                     const ScheduledDepartmentParticipant& other);
// Sorts a list by sortForCallSheet (callSheetSortOrder set by the caller), each scheduled
// department, department and title looked up once; the titles are read in one query unless the
// caller holds them (`titlesHeld`).
void sortScheduledDepartmentParticipantsForCallSheet(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    bool titlesHeld = false);
// Sorts a list by sortByDepartmentTitleSortOrder, each title and crew member looked up once.
void sortScheduledDepartmentParticipantsByDepartmentTitleSortOrder(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list);
// Sorts each list as the above sorts it alone, for a caller that holds the lists' titles, crew
// calls and people, so that their look-ups find them cached.
void sortEachScheduledDepartmentParticipantsListByDepartmentTitleSortOrder(
    Production& production, std::vector<RecordList<ScheduledDepartmentParticipant>>& lists);

// Every assignment of the scheduled department.
void retainScheduledDepartmentParticipantsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID);
// The same in row order (the order the day's assignments are read in), read whole.
void retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDInRowOrder(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID);
// Its regular crew (AdditionalCrewFlag 0).
void retainCrewScheduledDepartmentParticipantsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID);
// Its additional crew (AdditionalCrewFlag 1), of every title or of one.
void retainAdditionalCrewScheduledDepartmentParticipantsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID);
void retainAdditionalCrewScheduledDepartmentParticipantsForScheduledDepartmentUUIDForDepartmentParticipantTitleUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID, const QString& departmentParticipantTitleUUID);
// The assignments of the crew call under the scheduled department, whatever their title or flag.
void retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID, const QString& scheduledParticipantUUID);
// The same with that title.
void retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUIDForDepartmentParticipantTitleUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID, const QString& scheduledParticipantUUID,
    const QString& departmentParticipantTitleUUID);
// Every assignment in a scheduled department of the day, in the order the assignments were made.
void retainScheduledDepartmentParticipantsForStripBoardDayUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& stripBoardDayUUID);
// The crew call's assignments in scheduled departments of that day.
void retainScheduledDepartmentParticipantsForScheduledParticipantUUIDForStripBoardDayUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledParticipantUUID, const QString& stripBoardDayUUID);

// Existence tests count live rows and answer no when the count fails.
// Whether the crew call still holds a regular-crew assignment.
bool anyScheduledDepartmentParticipantsForScheduledPartcipantUUID(
    Production& production, const QString& scheduledParticipantUUID);
// Whether any live assignment, crew or additional crew, names the crew call.
bool anyScheduledDepartmentParticipantsOfAnyKindForScheduledParticipantUUID(
    Production& production, const QString& scheduledParticipantUUID);
// A regular-crew assignment of those three keys.
bool scheduledDepartmentParticipantExistsForScheduledDepartmentUUIDForScheduledParticipantUUIDForDepartmentParticipantTitleUUID(
    Production& production, const QString& scheduledDepartmentUUID,
    const QString& scheduledParticipantUUID, const QString& departmentParticipantTitleUUID);
// Any assignment of the crew call under the scheduled department.
bool scheduledDepartmentParticipantExistsForScheduledDepartmentUUIDForScheduledParticipantUUID(
    Production& production, const QString& scheduledDepartmentUUID,
    const QString& scheduledParticipantUUID);

// The live department assignments of a crew call, crew and additional crew alike.
void retainScheduledDepartmentParticipantsForScheduledParticipantUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledParticipantUUID);

}  // namespace kestrin
