/*
 * Finds, ranks and copies the header and footer notes of a call sheet page. Both note types go
 * through the same two templates, and thin typed functions supply the finder and the accessors
 * that differ by table. Copying runs from a public copy function through copyPageNotesFromDay into
 * copyRowsFromDay, which gets callbacks to load a day's notes, read a note's origin and fill a
 * copy. The queries leave out rows whose deleted flag is set.
 */
#include "kestrin/callsheet/call_sheet_page_note_repository.h"

#include "kestrin/callsheet/call_sheet_day_copy.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// The values are bound by position, so the day is passed first and the page second. There is no
// ORDER BY; a caller that shows the notes sorts them.
const FinderText kHeaderNotesOfPage(
    "SELECT CallSheetHeaderNoteUUID FROM tblCallSheetHeaderNote WHERE StripBoardDayUUID = ? AND "
    "Page = ? AND DeletedFlag = 0");
const FinderText kFooterNotesOfPage(
    "SELECT CallSheetFooterNoteUUID FROM tblCallSheetFooterNote WHERE StripBoardDayUUID = ? AND "
    "Page = ? AND DeletedFlag = 0");
// With live notes at 3 and 7 on different days and a deleted one at 9, this gives 7.
const FinderText kMaxHeaderNoteSortOrder(
    "SELECT MAX(SortOrder) FROM tblCallSheetHeaderNote WHERE DeletedFlag = 0");
const FinderText kMaxFooterNoteSortOrder(
    "SELECT MAX(SortOrder) FROM tblCallSheetFooterNote WHERE DeletedFlag = 0");

template <class R>
void copyPageNote(R& target, const R& source) {
    // A field added to the notes has to be added here too, or copies lose it.
    target.setStripBoardDayUUID(source.stripBoardDayUUID());
    target.setPage(source.page());
    target.setNotes(source.notes());
    target.setSortOrder(source.sortOrder());
}

// The origin accessors are named after their table, so they come in as member pointers, and the
// finder as a function pointer.
template <class R>
bool copyPageNotesFromDay(Production& production, const QString& from, const QString& to,
                          qint64 page,
                          void (*retain)(Production&, RecordList<R>&, const QString&, qint64),
                          const QString& (R::*copiedFrom)() const,
                          bool (R::*setCopiedFrom)(const QString&)) {
    return copyRowsFromDay<R>(
        production, from, to,
        [&](RecordList<R>& list, const QString& day) { retain(production, list, day, page); },
        [copiedFrom](const R& note) { return (note.*copiedFrom)(); },
        [&](R& copy, const R& source) {
            // copyPageNote brings over the source's day as well, so the target day has to be set
            // after it; in the other order the copy would land on the day it came from. The
            // source's key becomes the origin, by which a later copy can tell that this note was
            // taken already.
            copyPageNote(copy, source);
            copy.setStripBoardDayUUID(to);
            (copy.*setCopiedFrom)(source.key());
        });
}

}  // namespace

// A tie doesn't give 0: of two notes with SortOrder 4, whichever is the receiver ranks after the
// other. The result therefore can't test for equality and doesn't meet what std::sort asks of a
// comparison.
int sortBySortOrder(const CallSheetHeaderNote& receiver, const CallSheetHeaderNote& other) {
    return compareSortOrderNeverSame(receiver, other);
}

int sortBySortOrder(const CallSheetFooterNote& receiver, const CallSheetFooterNote& other) {
    return compareSortOrderNeverSame(receiver, other);
}

void copyFromCallSheetHeaderNote(CallSheetHeaderNote& target, const CallSheetHeaderNote& source) {
    copyPageNote(target, source);
}

void copyFromCallSheetFooterNote(CallSheetFooterNote& target, const CallSheetFooterNote& source) {
    copyPageNote(target, source);
}

void retainCallSheetHeaderNotesForStripBoardDayUUIDForPage(Production& production,
                                                           RecordList<CallSheetHeaderNote>& list,
                                                           const QString& stripBoardDayUUID,
                                                           qint64 page) {
    retainRecordsFromRows(production, list, kHeaderNotesOfPage, {stripBoardDayUUID, page});
}

void retainCallSheetFooterNotesForStripBoardDayUUIDForPage(Production& production,
                                                           RecordList<CallSheetFooterNote>& list,
                                                           const QString& stripBoardDayUUID,
                                                           qint64 page) {
    retainRecordsFromRows(production, list, kFooterNotesOfPage, {stripBoardDayUUID, page});
}

qint64 maxCallSheetHeaderNoteSortOrder(Production& production) {
    return integerForQuery(production, kMaxHeaderNoteSortOrder, {}).value_or(0);
}

qint64 maxCallSheetFooterNoteSortOrder(Production& production) {
    return integerForQuery(production, kMaxFooterNoteSortOrder, {}).value_or(0);
}

bool copyCallSheetHeaderNotesFromStripBoardDayUUID(Production& production,
                                                   const QString& fromStripBoardDayUUID,
                                                   const QString& toStripBoardDayUUID,
                                                   qint64 page) {
    return copyPageNotesFromDay<CallSheetHeaderNote>(
        production, fromStripBoardDayUUID, toStripBoardDayUUID, page,
        &retainCallSheetHeaderNotesForStripBoardDayUUIDForPage,
        &CallSheetHeaderNote::copiedFromCallSheetHeaderNoteUUID,
        &CallSheetHeaderNote::setCopiedFromCallSheetHeaderNoteUUID);
}

bool copyCallSheetFooterNotesFromStripBoardDayUUID(Production& production,
                                                   const QString& fromStripBoardDayUUID,
                                                   const QString& toStripBoardDayUUID,
                                                   qint64 page) {
    return copyPageNotesFromDay<CallSheetFooterNote>(
        production, fromStripBoardDayUUID, toStripBoardDayUUID, page,
        &retainCallSheetFooterNotesForStripBoardDayUUIDForPage,
        &CallSheetFooterNote::copiedFromCallSheetFooterNoteUUID,
        &CallSheetFooterNote::setCopiedFromCallSheetFooterNoteUUID);
}

}  // namespace kestrin
