#include "kestrin/callsheet/call_sheet_note_texts.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kTextsOfSection(
    "SELECT tblCallSheetNote.NoteUUID FROM tblCallSheetNote WHERE "
    "tblCallSheetNote.StripBoardDayUUID = ? AND tblCallSheetNote.CallSheetNoteType = ? AND "
    "tblCallSheetNote.DeletedFlag = 0 AND tblCallSheetNote.NoteUUID <> ''");
const FinderText kTextsOfDay(
    "SELECT tblCallSheetNote.NoteUUID FROM tblCallSheetNote WHERE "
    "tblCallSheetNote.StripBoardDayUUID = ? AND tblCallSheetNote.DeletedFlag = 0 AND "
    "tblCallSheetNote.NoteUUID <> '' ORDER BY tblCallSheetNote.CallSheetNoteType, "
    "tblCallSheetNote.SortOrder");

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
