#include "kestrin/callsheet/call_sheet_note_texts.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kTextsOfSection(
    "SELECT tblCallSheetNote.NoteUUID FROM tblCallSheetNote WHERE "
    "tblCallSheetNote.StripBoardDayUUID = ? AND tblCallSheetNote.CallSheetNoteType = ? AND "
    "tblCallSheetNote.DeletedFlag = 0 AND tblCallSheetNote.NoteUUID <> ''");
// Joined with the live Notes: a key of no row would give an empty Note that the printout's
// look-ups would then find cached.
const FinderText kTextsOfDay(
    "SELECT tblNote.NoteUUID FROM tblCallSheetNote INNER JOIN tblNote ON tblNote.NoteUUID = "
    "tblCallSheetNote.NoteUUID AND tblNote.DeletedFlag = 0 WHERE "
    "tblCallSheetNote.StripBoardDayUUID = ? AND tblCallSheetNote.DeletedFlag = 0 ORDER BY "
    "tblCallSheetNote.CallSheetNoteType, tblCallSheetNote.SortOrder");

}  // namespace

void retainNotesForCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(
    Production& production, RecordList<Note>& list, const QString& stripBoardDayUUID,
    qint64 callSheetNoteType) {
    retainRecords(production, list, Query(kTextsOfSection, {stripBoardDayUUID, callSheetNoteType}));
}

void retainNotesForCallSheetNotesForStripBoardDayUUID(Production& production,
                                                      RecordList<Note>& list,
                                                      const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kTextsOfDay, {stripBoardDayUUID}));
}

}  // namespace kestrin
