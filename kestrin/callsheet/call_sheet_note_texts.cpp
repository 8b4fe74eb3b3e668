#include "kestrin/callsheet/call_sheet_note_texts.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"

namespace kestrin {

namespace {

const FinderText kTextsOfSection(
    "SELECT tblCallSheetNote.NoteUUID FROM tblCallSheetNote WHERE "
    "tblCallSheetNote.StripBoardDayUUID = ? AND tblCallSheetNote.CallSheetNoteType = ? AND "
    "tblCallSheetNote.DeletedFlag = 0 AND tblCallSheetNote.NoteUUID <> ''");
// Joined with the live Notes: a key of no row would give an empty Note that the printout's
// look-ups would then find cached. The Notes are read from first, so their rows come in the same
// statement as their keys.
const FinderText kTextsOfDay(
    "SELECT n.NoteUUID FROM tblNote n INNER JOIN tblCallSheetNote c ON n.NoteUUID = c.NoteUUID "
    "AND n.DeletedFlag = 0 WHERE c.StripBoardDayUUID = ? AND c.DeletedFlag = 0 ORDER BY "
    "c.CallSheetNoteType, c.SortOrder");
// The same for one section, in its order.
const FinderText kTextsOfSectionInOrder(
    "SELECT n.NoteUUID FROM tblNote n INNER JOIN tblCallSheetNote c ON n.NoteUUID = c.NoteUUID "
    "AND n.DeletedFlag = 0 WHERE c.StripBoardDayUUID = ? AND c.CallSheetNoteType = ? AND "
    "c.DeletedFlag = 0 ORDER BY c.SortOrder");

}  // namespace

void retainNotesForCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(
    Production& production, RecordList<Note>& list, const QString& stripBoardDayUUID,
    qint64 callSheetNoteType) {
    retainRecords(production, list, Query(kTextsOfSection, {stripBoardDayUUID, callSheetNoteType}));
}

void retainNotesForCallSheetNotesForStripBoardDayUUID(Production& production,
                                                      RecordList<Note>& list,
                                                      const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kTextsOfDay, {stripBoardDayUUID});
}

QStringList callSheetNoteTextsForStripBoardDayUUIDForCallSheetNoteType(
    Production& production, const QString& stripBoardDayUUID, qint64 callSheetNoteType) {
    RetainedRecords<Note> notes(production);
    retainRecordsFromRows(production, notes.list(), kTextsOfSectionInOrder,
                          {stripBoardDayUUID, callSheetNoteType});
    QStringList texts;
    for (const auto& note : notes) {
        texts << note->note();
    }
    return texts;
}

}  // namespace kestrin
