#include "kestrin/callsheet/call_sheet_note_texts.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kTextsOfSection(
    "SELECT tblCallSheetNote.NoteUUID FROM tblCallSheetNote WHERE "
    "tblCallSheetNote.StripBoardDayUUID = ? AND tblCallSheetNote.CallSheetNoteType = ? AND "
    "tblCallSheetNote.DeletedFlag = 0 AND tblCallSheetNote.NoteUUID <> ''");

}  // namespace

void retainNotesForCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(
    Production& production, RecordList<Note>& list, const QString& stripBoardDayUUID,
    qint64 callSheetNoteType) {
    retainRecords(production, list, Query(kTextsOfSection, {stripBoardDayUUID, callSheetNoteType}));
}

}  // namespace kestrin
