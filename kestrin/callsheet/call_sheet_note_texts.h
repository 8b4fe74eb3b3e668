// The Notes that carry the texts of a shoot day's call-sheet notes, of one section or of every
// section, read in one query, so thirty notes cost one statement instead of one look-up per row.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/note.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// Adds the live Notes named by the day's live call-sheet notes of the section, one use each,
// none twice; keeps what the list held.
void retainNotesForCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(
    Production& production, RecordList<Note>& list, const QString& stripBoardDayUUID,
    qint64 callSheetNoteType);
// The same for every section of the day, in the order of their call-sheet notes (by section,
// then by place in it); a Note two call-sheet notes share comes at the first.
void retainNotesForCallSheetNotesForStripBoardDayUUID(Production& production,
                                                      RecordList<Note>& list,
                                                      const QString& stripBoardDayUUID);

// The texts of the day's live call-sheet notes of the section whose Notes are live, in the
// section's order (a Note two of them share, once, at the first): what the production report
// prints of a day's production notes (5) and script notes (6).
QStringList callSheetNoteTextsForStripBoardDayUUIDForCallSheetNoteType(
    Production& production, const QString& stripBoardDayUUID, qint64 callSheetNoteType);

}  // namespace kestrin
