// What a shoot day's crew pane lists, read for the whole day at once: the notes of its scheduled
// departments and of their additional-crew lines, and the titles of its crew and lines.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/note.h"

#include <QString>

namespace kestrin {

// The live notes of the day's live scheduled departments and of their live additional-crew lines
// that are public or private to the owner, one use each; unordered.
void retainScheduledCrewNotesForStripBoardDayUUIDNoteOwnerUUID(Production& production,
                                                               RecordList<Note>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& noteOwnerUUID);

// The live titles of the day's live crew assignments and additional-crew lines, one use each;
// unordered.
void retainDepartmentParticipantTitlesForStripBoardDayUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& stripBoardDayUUID);

}  // namespace kestrin
