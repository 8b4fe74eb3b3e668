// The notes a shoot day's crew pane lists, read for the whole day at once: those of its scheduled
// departments and of their additional-crew lines.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/records/note.h"

#include <QString>

namespace kestrin {

// The live notes of the day's live scheduled departments and of their live additional-crew lines
// that are public or private to the owner, one use each; unordered.
void retainScheduledCrewNotesForStripBoardDayUUIDNoteOwnerUUID(Production& production,
                                                               RecordList<Note>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& noteOwnerUUID);

}  // namespace kestrin
