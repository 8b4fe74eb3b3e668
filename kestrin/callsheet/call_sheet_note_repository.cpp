/*
 * Finds, places, inserts and soft-deletes the rows that tie a Note to a section of a day. Both
 * inserts build their row in newCallSheetNote, which reads the section's highest place and adds
 * one; they differ in whether the Note is already stored or is written in the same unit. A row
 * goes to addInsertedRecord only once its write has succeeded. Because rows can share a Note, the
 * delete first counts the other live rows that use it.
 */
#include "kestrin/callsheet/call_sheet_note_repository.h"

#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/note.h"

namespace kestrin {

namespace {

const FinderText kNotesOfSection(
    "SELECT CallSheetNoteUUID FROM tblCallSheetNote WHERE StripBoardDayUUID = ? AND "
    "CallSheetNoteType = ? AND DeletedFlag = 0");
const FinderText kPrintedNotesOfSection(
    "SELECT CallSheetNoteUUID FROM tblCallSheetNote WHERE StripBoardDayUUID = ? AND "
    "CallSheetNoteType = ? AND IncludeOnCallSheetFlag = 1 AND DeletedFlag = 0");
// Deleted rows do not count, so the place of a deleted last note is given out again: with live
// notes at 1 and 2 and a deleted one at 3, the next note gets 3.
const FinderText kMaxSortOrderOfSection(
    "SELECT MAX(SortOrder) FROM tblCallSheetNote WHERE StripBoardDayUUID = ? AND "
    "CallSheetNoteType = ? AND DeletedFlag = 0");
// Leaves out the row being deleted, so 0 means no other live row uses the Note. There is no test
// on day or section: a copy on another day counts too.
const FinderText kOtherNotesShowingNote(
    "SELECT COUNT(*) FROM tblCallSheetNote WHERE NoteUUID = ? AND CallSheetNoteUUID <> ? AND "
    "DeletedFlag = 0");

}  // namespace

// The Note's key is taken over and no new Note is made, so an edit of its text shows in both rows.
void copyFromCallSheetNote(CallSheetNote& target, const CallSheetNote& source) {
    target.setStripBoardDayUUID(source.stripBoardDayUUID());
    target.setCallSheetNoteType(source.callSheetNoteType());
    target.setEntityUUID(source.entityUUID());
    target.setSortOrder(source.sortOrder());
    target.setNoteUUID(source.noteUUID());
}

// Two rows at place 3 each come after the other, so a result of 0 cannot be used to detect equal
// places.
int sortBySortOrder(const CallSheetNote& receiver, const CallSheetNote& other) {
    return compareSortOrderNeverSame(receiver, other);
}

void retainCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(Production& production,
                                                                  RecordList<CallSheetNote>& list,
                                                                  const QString& stripBoardDayUUID,
                                                                  qint64 callSheetNoteType) {
    retainRecordsFromRows(production, list, kNotesOfSection,
                          {stripBoardDayUUID, callSheetNoteType});
}

void retainCallSheetNotesForCallSheetForStripBoardDayUUIDForCallSheetNoteType(
    Production& production, RecordList<CallSheetNote>& list, const QString& stripBoardDayUUID,
    qint64 callSheetNoteType) {
    retainRecordsFromRows(production, list, kPrintedNotesOfSection,
                          {stripBoardDayUUID, callSheetNoteType});
}

qint64 maxCallSheetNoteSortOrderForStripBoardDayUUIDForCallSheetNoteType(
    Production& production, const QString& stripBoardDayUUID, qint64 callSheetNoteType) {
    const std::optional<qint64> highest =
        integerForQuery(production, kMaxSortOrderOfSection, {stripBoardDayUUID, callSheetNoteType});
    // An empty result means the query failed. The message is read at once, since SQLite keeps only
    // the latest error of a connection. After a failure the next note built gets place 1.
    if (!highest) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
        return 0;
    }
    return *highest;
}

namespace {

// The row of a note for the day's section: printed, after the section's last note.
CallSheetNotePtr newCallSheetNote(Production& production, const QString& stripBoardDayUUID,
                                  qint64 callSheetNoteType, const QString& entityUUID) {
    auto note = std::make_shared<CallSheetNote>();
    note->setStripBoardDayUUID(stripBoardDayUUID);
    note->setCallSheetNoteType(callSheetNoteType);
    note->setEntityUUID(entityUUID);
    note->setIncludeOnCallSheetFlag(1);
    // Gaps are not filled: places 1, 2 and 5 give 6, and an empty section gives 1. The maximum
    // sees stored rows only, so insert one row before building the next for the same section, or
    // both get the same place.
    note->setSortOrder(maxCallSheetNoteSortOrderForStripBoardDayUUIDForCallSheetNoteType(
                           production, stripBoardDayUUID, callSheetNoteType) +
                       1);
    return note;
}

}  // namespace

CallSheetNotePtr insertCallSheetNote(Production& production, const QString& stripBoardDayUUID,
                                     qint64 callSheetNoteType, const QString& noteUUID,
                                     const QString& entityUUID) {
    auto note = newCallSheetNote(production, stripBoardDayUUID, callSheetNoteType, entityUUID);
    note->setNoteUUID(noteUUID);
    if (!note->insertIntoDatabase(production, true)) {
        return nullptr;
    }
    addInsertedRecord(production, note);
    return note;
}

CallSheetNotePtr insertCallSheetNoteWithNote(Production& production,
                                             const QString& stripBoardDayUUID,
                                             qint64 callSheetNoteType, const NotePtr& note,
                                             const QString& entityUUID) {
    if (!note) {
        return nullptr;
    }
    // Built before the unit opens; its NoteUUID is still unset, as the Note has no key until it is
    // inserted.
    auto row = newCallSheetNote(production, stripBoardDayUUID, callSheetNoteType, entityUUID);
    UnitOfWork work(production);
    if (!work.insert(note)) {
        work.rollback();
        return nullptr;
    }
    // Must stand between the two inserts: the Note's insert gives the key, and the row has to
    // carry it when written.
    row->setNoteUUID(note->noteUUID());
    // The commit runs only if the row went in; a failure of either takes the Note back out with
    // it.
    if (!work.insert(row) || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    // Comes after the commit, so a row that was rolled back never reaches the cache.
    addInsertedRecord(production, row);
    return row;
}

bool deleteCallSheetNote(Production& production, const QString& callSheetNoteUUID) {
    auto sheetNote = retainRecordForUUID<CallSheetNote>(production, callSheetNoteUUID);
    if (!sheetNote) {
        return false;
    }
    RetainedRecords<CallSheetNote> held(production, RecordList<CallSheetNote>{sheetNote});
    CascadeTransaction cascade(production, stringWithUUID(), "the call-sheet note delete");
    // Copied call-sheet notes share their Note; a count that fails keeps it.
    const QString noteUUID = sheetNote->noteUUID();
    // Suppose two live rows, A and B, share a Note. Deleting A counts 1 and the Note stays;
    // deleting B later counts 0, because A is no longer live, and the Note goes as well.
    if (!noteUUID.isEmpty() && !countIsPositiveOrInUse(production, kOtherNotesShowingNote,
                                                       {noteUUID, callSheetNoteUUID})) {
        cascade.deleteRecordForUUID<Note>(noteUUID);
    }
    cascade.deleteAll(held);
    // The results of the single deletes are not looked at here; the commit alone decides the
    // answer.
    return cascade.commit();
}

}  // namespace kestrin
