// Crew rows of strip departments per stripboard (tblStripBoardStripDepartmentParticipant): one
// crew member on one department of one strip for one board. The same strip on two boards has two
// sets of rows.
//
// Finders add live rows only, one use each, none twice (a join may yield one twice), no order.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_strip_department_participant.h"

#include <QString>

namespace kestrin {

using StripBoardCrewList = RecordList<StripBoardStripDepartmentParticipant>;

void retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUID(
    Production& production, StripBoardCrewList& list, const QString& stripDepartmentUUID,
    const QString& stripBoardUUID);
// The same rows for every live section of the strip in one query, grouped by section, each
// section's in the order its finder above gives them.
void retainStripBoardStripDepartmentParticipantsForStripUUIDForStripBoardUUIDBySection(
    Production& production, StripBoardCrewList& list, const QString& stripUUID,
    const QString& stripBoardUUID);
// Whether this participant is on this strip department on this board already.
void retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUIDForParticipantUUID(
    Production& production, StripBoardCrewList& list, const QString& stripDepartmentUUID,
    const QString& stripBoardUUID, const QString& participantUUID);
// The same three conditions, in participant, board, strip-department order.
void retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUIDForStripDepartmentUUID(
    Production& production, StripBoardCrewList& list, const QString& participantUUID,
    const QString& stripBoardUUID, const QString& stripDepartmentUUID);
// Every board's crew of every live section of one strip in one query, grouped by section and
// board, each group in row order.
void retainStripBoardStripDepartmentParticipantsForStripUUIDBySectionAndBoard(
    Production& production, StripBoardCrewList& list, const QString& stripUUID);
// Every board's crew of one strip department.
void retainStripBoardStripDepartmentParticipantsForStripDepartmentUUID(
    Production& production, StripBoardCrewList& list, const QString& stripDepartmentUUID);
void retainStripBoardStripDepartmentParticipantsForParticipantUUID(Production& production,
                                                                   StripBoardCrewList& list,
                                                                   const QString& participantUUID);
void retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUID(
    Production& production, StripBoardCrewList& list, const QString& participantUUID,
    const QString& stripBoardUUID);
void retainStripBoardStripDepartmentParticipantsForStripBoardUUID(Production& production,
                                                                  StripBoardCrewList& list,
                                                                  const QString& stripBoardUUID);
// The participant's rows on the board whose live strip department is of the department.
void retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUIDForDepartmentUUID(
    Production& production, StripBoardCrewList& list, const QString& participantUUID,
    const QString& stripBoardUUID, const QString& departmentUUID);
// The board's rows whose live strip department belongs to a strip with a live placement on the
// day.
void retainStripBoardStripDepartmentParticipantsForStripBoardDayUUIDInStripBoardUUID(
    Production& production, StripBoardCrewList& list, const QString& stripBoardDayUUID,
    const QString& stripBoardUUID);
// The strip department's soft-deleted rows as fresh records outside the cache.
void retainDeletedStripBoardStripDepartmentParticipantsForStripDepartmentUUID(
    Production& production, StripBoardCrewList& list, const QString& stripDepartmentUUID);

bool anyStripBoardStripDepartmentParticipantsForParticipantUUID(Production& production,
                                                                const QString& participantUUID);

// Takes every crew member off the strip department on every board, under one new delete group,
// in one transaction; the call sheets are left alone. Gives whether it was all written.
bool deleteStripBoardStripDepartmentParticipantsForStripDepartmentUUID(
    Production& production, const QString& stripDepartmentUUID);
// Takes one crew member off one strip department on one board (empty delete group) and, for each
// shoot day of that board on which the strip is placed, off the day's call-sheet department of
// that department unless another of the person's rows in that department remains on the board.
// A row that is not live changes nothing. One transaction; gives whether it was all written.
bool deleteStripBoardStripDepartmentParticipantUUID(
    Production& production, const QString& stripBoardStripDepartmentParticipantUUID);

// Copies StripBoardUUID, StripDepartmentUUID and ParticipantUUID through the setters.
bool copyStripBoardStripDepartmentParticipant(StripBoardStripDepartmentParticipant& receiver,
                                              const StripBoardStripDepartmentParticipant& source);
// The order of the two people's memberships in the board's unit and the strip department's
// department (title order, call-sheet order, name). A row whose membership is not found sorts
// after one whose membership is; two such rows are the same.
int sortByTitleParticipantName(Production& production,
                               const StripBoardStripDepartmentParticipant& receiver,
                               const StripBoardStripDepartmentParticipant& other);
// A stable sort of the rows in that order, each row's membership, title and person read once
// under one snapshot of the file, never per comparison.
void sortStripBoardCrewByTitleParticipantName(Production& production, StripBoardCrewList& list);

}  // namespace kestrin
