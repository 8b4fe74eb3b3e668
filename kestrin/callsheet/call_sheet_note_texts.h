// The Notes that carry the texts of a shoot day's call-sheet notes of one section, read in one
// query, so a list of thirty notes costs one statement instead of one look-up per row.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/note.h"

#include <QString>

namespace kestrin {

// Adds the live Notes named by the day's live call-sheet notes of the section, one use each,
// none twice; keeps what the list held.
void retainNotesForCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(
    Production& production, RecordList<Note>& list, const QString& stripBoardDayUUID,
    qint64 callSheetNoteType);

}  // namespace kestrin
