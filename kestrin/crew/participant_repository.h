// The participants of a production beyond their finders by account: the file creator and owner,
// the script manager, whether a participant may be deleted and its restoring, and the participant
// lists of call sheets, crew lists and reports.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"

#include <QString>

namespace kestrin {

// Whether a soft-deleted row has that key.
bool deletedParticipantExistsForParticipantUUID(Production& production,
                                                const QString& participantUUID);
// Brings a removed participant back: the row's record is loaded, its DeletedFlag cleared and saved,
// so a published production logs the revival for its peers. False when no row has that key or
// the save failed (logged).
bool restoreParticipantUUID(Production& production, const QString& participantUUID);

// The live file creator with one use counted for the caller (give it back with releaseRecords);
// null when there is none.
ParticipantPtr retainFileCreator(Production& production);
// The last live participant with FileCreatorFlag 1 (the creator, not whoever holds FileOwnerFlag);
// not retained. Null when none.
ParticipantPtr getFileOwner(Production& production);
// A live participant with ScriptManagerFlag 1.
bool hasScriptManager(Production& production);

// Whether nothing still names the participant: no live strip it owns, call-sheet or stripboard
// approval, per-board crew row, unit membership or forum comment it posted or is addressed by. The
// file creator and the current user are never deletable (without the creator's row the owner is
// refused the file). A check that can't be made counts as "in use".
bool isOKToDeleteParticipantUUID(Production& production, const QString& participantUUID);

// The participants called on the shoot day's call sheet (live scheduled rows only), each once.
void retainParticipantsScheduledForCallSheetForStripBoardDayUUID(Production& production,
                                                                 RecordList<Participant>& list,
                                                                 const QString& stripBoardDayUUID);
// The people with a live membership of the unit, read with their rows in one query.
void retainParticipantsForUnitUUID(Production& production, RecordList<Participant>& list,
                                   const QString& unitUUID);
// The crew on the strips placed on the shoot day (live crew rows, strip departments and
// placements).
void retainParticipantsForStripBoardDayUUID(Production& production, RecordList<Participant>& list,
                                            const QString& stripBoardDayUUID);
// Participants whose own title is a live above-the-line title; for one title, by their
// CallSheetSortOrder.
void retainAboveTheLineParticipants(Production& production, RecordList<Participant>& list);
void retainAboveTheLineParticipantsForDepartmentParticipantTitleUUID(
    Production& production, RecordList<Participant>& list,
    const QString& departmentParticipantTitleUUID);
// Participants without a title first, then those whose own title is a live below-the-line title.
void retainBelowTheLineParticipants(Production& production, RecordList<Participant>& list);
// "First Last, Title" of every live participant whose live title (of a live department) goes into
// the continuity progress report's header, by department and title order, joined by " * ".
QString progressReportParticipants(Production& production);

}  // namespace kestrin
