// The call-sheet window's edits of one row in place: whether a note row is printed, the on-site
// item an on-site note names, and whether a sides log's pages came back. Each is a unit of work of
// its own; a failed write leaves the row as the file holds it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet_note.h"
#include "kestrin/records/sides_log.h"

#include <QString>

namespace kestrin {

// IncludeOnCallSheetFlag 1 (printed) or 0; the row stays listed either way.
bool setCallSheetNoteIncluded(Production& production, const CallSheetNotePtr& note, bool included);
// The row's EntityUUID (an on-site note's item).
bool setCallSheetNoteEntity(Production& production, const CallSheetNotePtr& note,
                            const QString& entityUUID);
// ReturnedFlag 1 (the pages came back) or 0.
bool setSidesLogReturned(Production& production, const SidesLogPtr& sidesLog, bool returned);

}  // namespace kestrin
