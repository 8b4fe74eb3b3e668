/*
 * Finds the live assignments that tie a crew call to a scheduled department, either all of them or
 * just those with a given title. Both finders bind their keys to a fixed query and let
 * retainRecords fill the caller's list.
 */
#include "kestrin/daily_schedule/scheduled_department_participant_repository.h"

namespace kestrin {

namespace {

const FinderText kOfDepartmentAndCall(
    "SELECT ScheduledDepartmentParticipantUUID FROM tblScheduledDepartmentParticipant WHERE "
    "ScheduledDepartmentUUID = ? AND ScheduledParticipantUUID = ? AND DeletedFlag = 0");
// Narrows the query above by title, so its rows are a subset of that one's: if a call is listed
// under a department with two titles, the first query gives both rows and this one gives one.
const FinderText kOfDepartmentCallAndTitle(
    "SELECT ScheduledDepartmentParticipantUUID FROM tblScheduledDepartmentParticipant WHERE "
    "ScheduledDepartmentUUID = ? AND ScheduledParticipantUUID = ? AND "
    "DepartmentParticipantTitleUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID, const QString& scheduledParticipantUUID) {
    retainRecords(production, list,
                  Query(kOfDepartmentAndCall, {scheduledDepartmentUUID, scheduledParticipantUUID}));
}

void retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUIDForDepartmentParticipantTitleUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID, const QString& scheduledParticipantUUID,
    const QString& departmentParticipantTitleUUID) {
    // All three keys are plain strings, so the compiler won't notice a swap; their order must
    // follow the question marks: department, call, title.
    retainRecords(
        production, list,
        Query(kOfDepartmentCallAndTitle,
              {scheduledDepartmentUUID, scheduledParticipantUUID, departmentParticipantTitleUUID}));
}

}  // namespace kestrin
