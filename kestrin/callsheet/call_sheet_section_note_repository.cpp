/*
 * Finds, orders and copies the text notes of four call-sheet sections, each kept in a table of its
 * own. The finders fill the caller's list from a query on the day, and the sort functions share
 * one comparison. Cast and transportation notes can also be copied from row to row, with the
 * source's key recorded as the origin. The day-to-day copy of transportation notes builds on that
 * origin, together with the finder and the row copy defined here.
 */
#include "kestrin/callsheet/call_sheet_section_note_repository.h"

#include "kestrin/callsheet/call_sheet_day_copy.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// The day queries select keys only, and the records are retained from them. There is no ORDER BY,
// so a list that needs the user's order has to be sorted afterwards.
const FinderText kCastNotesOfDay(
    "SELECT CallSheetCastNoteUUID FROM tblCallSheetCastNote WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kTransportationNotesOfDay(
    "SELECT CallSheetTransportationNoteUUID FROM tblCallSheetTransportationNote WHERE "
    "StripBoardDayUUID = ? AND DeletedFlag = 0");
const FinderText kSceneNotesOfDay(
    "SELECT CallSheetSceneNoteUUID FROM tblCallSheetSceneNote WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kProductionNotesOfDay(
    "SELECT CallSheetProductionNoteUUID FROM tblCallSheetProductionNote WHERE "
    "StripBoardDayUUID = ? AND DeletedFlag = 0");
// MAX over no live rows is NULL, not an empty result. No day is named in these four queries, so
// the number covers the whole table.
const FinderText kMaxCastNoteSortOrder(
    "SELECT MAX(SortOrder) FROM tblCallSheetCastNote WHERE DeletedFlag = 0");
const FinderText kMaxTransportationNoteSortOrder(
    "SELECT MAX(SortOrder) FROM tblCallSheetTransportationNote WHERE DeletedFlag = 0");
const FinderText kMaxSceneNoteSortOrder(
    "SELECT MAX(SortOrder) FROM tblCallSheetSceneNote WHERE DeletedFlag = 0");
const FinderText kMaxProductionNoteSortOrder(
    "SELECT MAX(SortOrder) FROM tblCallSheetProductionNote WHERE DeletedFlag = 0");

// Works for any note type with these three accessors and setters. The origin is left to the
// callers because its setter is named differently in each type. The source's day is taken too, so
// a copy meant for another day must have its day set afterwards.
template <class R>
void copySectionNote(R& target, const R& source) {
    target.setStripBoardDayUUID(source.stripBoardDayUUID());
    target.setNotes(source.notes());
    target.setSortOrder(source.sortOrder());
}

}  // namespace

// Two notes that both have order 4 answer 1 whichever is the receiver. Such a comparison is no
// strict weak ordering and must not be handed to std::sort.
int sortBySortOrder(const CallSheetCastNote& receiver, const CallSheetCastNote& other) {
    return compareSortOrderNeverSame(receiver, other);
}

int sortBySortOrder(const CallSheetTransportationNote& receiver,
                    const CallSheetTransportationNote& other) {
    return compareSortOrderNeverSame(receiver, other);
}

int sortBySortOrder(const CallSheetSceneNote& receiver, const CallSheetSceneNote& other) {
    return compareSortOrderNeverSame(receiver, other);
}

int sortBySortOrder(const CallSheetProductionNote& receiver, const CallSheetProductionNote& other) {
    return compareSortOrderNeverSame(receiver, other);
}

void copyFromCallSheetCastNote(CallSheetCastNote& target, const CallSheetCastNote& source) {
    copySectionNote(target, source);
    // The origin is the source's own key, not the source's origin: copying B, itself a copy of A,
    // records B.
    target.setCopiedFromCallSheetCastNoteUUID(source.callSheetCastNoteUUID());
}

void copyFromCallSheetTransporationNote(CallSheetTransportationNote& target,
                                        const CallSheetTransportationNote& source) {
    copySectionNote(target, source);
    target.setCopiedFromCallSheetTransportationNoteUUID(source.callSheetTransportationNoteUUID());
}

void retainCallSheetCastNotesForStripBoardDayUUID(Production& production,
                                                  RecordList<CallSheetCastNote>& list,
                                                  const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kCastNotesOfDay, {stripBoardDayUUID}));
}

void retainCallSheetTransportationNotesForStripBoardDayUUID(
    Production& production, RecordList<CallSheetTransportationNote>& list,
    const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kTransportationNotesOfDay, {stripBoardDayUUID}));
}

void retainCallSheetSceneNotesForStripBoardDayUUID(Production& production,
                                                   RecordList<CallSheetSceneNote>& list,
                                                   const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kSceneNotesOfDay, {stripBoardDayUUID}));
}

void retainCallSheetProductionNotesForStripBoardDayUUID(Production& production,
                                                        RecordList<CallSheetProductionNote>& list,
                                                        const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kProductionNotesOfDay, {stripBoardDayUUID});
}

// With highest orders of 3 on one day and 7 on another the answer is 7 for both. A 0 can mean no
// live notes, a failed query or a real highest order of 0.
qint64 maxCallSheetCastNoteSortOrder(Production& production) {
    return integerForQuery(production, kMaxCastNoteSortOrder, {}).value_or(0);
}

qint64 maxCallSheetTransporationNoteSortOrder(Production& production) {
    return integerForQuery(production, kMaxTransportationNoteSortOrder, {}).value_or(0);
}

qint64 maxCallSheetSceneNoteSortOrder(Production& production) {
    return integerForQuery(production, kMaxSceneNoteSortOrder, {}).value_or(0);
}

qint64 maxCallSheetProductionNoteSortOrder(Production& production) {
    return integerForQuery(production, kMaxProductionNoteSortOrder, {}).value_or(0);
}

// The three lambdas tell the shared day copy how to list a day's notes, which origin a note names
// and how to fill a new one. If T1 was already copied to the target day, the live copy names T1
// and a second run skips it. Once that copy is deleted, the finder no longer lists it and T1 is
// copied again.
bool copyCallSheetTransportationNotesFromStripBoardDayUUID(Production& production,
                                                           const QString& fromStripBoardDayUUID,
                                                           const QString& toStripBoardDayUUID) {
    return copyRowsFromDay<CallSheetTransportationNote>(
        production, fromStripBoardDayUUID, toStripBoardDayUUID,
        [&production](RecordList<CallSheetTransportationNote>& list, const QString& day) {
            retainCallSheetTransportationNotesForStripBoardDayUUID(production, list, day);
        },
        [](const CallSheetTransportationNote& note) {
            return note.copiedFromCallSheetTransportationNoteUUID();
        },
        [&toStripBoardDayUUID](CallSheetTransportationNote& copy,
                               const CallSheetTransportationNote& source) {
            // The row copy puts the source's day on the new note, so the target day has to be set
            // after it; in the reverse order the copy would land back on the source day.
            copyFromCallSheetTransporationNote(copy, source);
            copy.setStripBoardDayUUID(toStripBoardDayUUID);
        });
}

}  // namespace kestrin
