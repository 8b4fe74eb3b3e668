// Call-sheet notes (tblCallSheetNote): a Note placed on one section of a shoot day's call sheet,
// at a place within the section, printed or not. The note's text lives in its Note record; this
// row ties it to the day and section. Finders by day and section, the next place of a section,
// the creation of a note's row and its delete with the Note. The day's notes of every section are
// found with retainCallSheetNotesForCallSheetForStripBoardDayUUID (call_sheet_day_finders.h).

#pragma once

#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet_note.h"
#include "kestrin/records/note.h"

#include <QString>

namespace kestrin {

// The sections (CallSheetNoteType). The printout and the mobile export read 1 to 4 whatever the
// include flag and 7 to 10 only with it; 5 and 6 are printed by the production report.
inline constexpr qint64 kCallSheetNotePageOneHeader = 1;
inline constexpr qint64 kCallSheetNotePageTwoHeader = 2;
inline constexpr qint64 kCallSheetNotePageOneFooter = 3;
inline constexpr qint64 kCallSheetNotePageTwoFooter = 4;
inline constexpr qint64 kCallSheetNoteProduction = 5;
inline constexpr qint64 kCallSheetNoteScene = 6;
inline constexpr qint64 kCallSheetNoteTransportation = 7;
inline constexpr qint64 kCallSheetNoteOnSite = 8;  // EntityUUID: the on-site item
inline constexpr qint64 kCallSheetNoteCast = 9;
inline constexpr qint64 kCallSheetNoteExtras = 10;

// Takes the other row's day, section, entity, place and Note through the setters; the key, the
// deleted and include flags and the origin stay. The two rows then share one Note.
void copyFromCallSheetNote(CallSheetNote& target, const CallSheetNote& source);
// Ascending SortOrder; never the same (the receiver goes after on a tie). Lists sort with
// sortRowsBySortOrder (call_sheet_row_order.h).
int sortBySortOrder(const CallSheetNote& receiver, const CallSheetNote& other);

// The section's live notes of the day, whatever their include flag; unordered.
void retainCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(Production& production,
                                                                  RecordList<CallSheetNote>& list,
                                                                  const QString& stripBoardDayUUID,
                                                                  qint64 callSheetNoteType);
// The same, printed ones only (IncludeOnCallSheetFlag 1).
void retainCallSheetNotesForCallSheetForStripBoardDayUUIDForCallSheetNoteType(
    Production& production, RecordList<CallSheetNote>& list, const QString& stripBoardDayUUID,
    qint64 callSheetNoteType);
// The highest SortOrder of the section's live notes of the day; 0 without one, and 0 (logged)
// when the query fails.
qint64 maxCallSheetNoteSortOrderForStripBoardDayUUIDForCallSheetNoteType(
    Production& production, const QString& stripBoardDayUUID, qint64 callSheetNoteType);

// The row of a Note just written for the day's section (an on-site note names its on-site item
// as entity): printed, after the section's last note, inserted with a new key and cached with
// one use, which the caller's list holds. Null when the insert failed.
CallSheetNotePtr insertCallSheetNote(Production& production, const QString& stripBoardDayUUID,
                                     qint64 callSheetNoteType, const QString& noteUUID,
                                     const QString& entityUUID = QString());

// A new Note and its row for the day's section, as insertCallSheetNote places it, written in one
// unit of work: both or neither. The row is cached with one use, which the caller's list holds;
// null when a write failed (the Note then has no key again).
CallSheetNotePtr insertCallSheetNoteWithNote(Production& production,
                                             const QString& stripBoardDayUUID,
                                             qint64 callSheetNoteType, const NotePtr& note,
                                             const QString& entityUUID = QString());

// Soft-deletes the live call-sheet note and its Note under one new delete group, in one
// savepoint, and drops both from their caches. The Note stays while another live call-sheet note
// shows it (a copy shares its Note). Gives whether the note was deleted: false, with nothing
// changed, for a key of no live call-sheet note or a failed write.
bool deleteCallSheetNote(Production& production, const QString& callSheetNoteUUID);

}  // namespace kestrin
