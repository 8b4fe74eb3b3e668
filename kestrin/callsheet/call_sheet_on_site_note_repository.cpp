/*
 * Finds, orders and copies the on-site notes of shoot days. The day copy is done by
 * copyRowsFromDay with three callbacks: one loads a day's live rows, one reads a row's origin key
 * and one fills the new row. The origin key links them: copyFromCallSheetOnSiteNote writes it, and
 * a later copy reads it to tell which notes the day already has.
 */
#include "kestrin/callsheet/call_sheet_on_site_note_repository.h"

#include "kestrin/callsheet/call_sheet_day_copy.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kOnSiteNotesOfDay(
    "SELECT CallSheetOnSiteNoteUUID FROM tblCallSheetOnSiteNote WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
// No day in the condition, so places are counted over the whole table: with 1 to 4 on one day and
// 7 on another, the answer is 7 for both.
const FinderText kMaxOnSiteNoteSortOrder(
    "SELECT MAX(SortOrder) FROM tblCallSheetOnSiteNote WHERE DeletedFlag = 0");

}  // namespace

void copyFromCallSheetOnSiteNote(CallSheetOnSiteNote& target, const CallSheetOnSiteNote& source) {
    target.setStripBoardDayUUID(source.stripBoardDayUUID());
    target.setOnSiteItemUUID(source.onSiteItemUUID());
    target.setNotes(source.notes());
    target.setSortOrder(source.sortOrder());
    // The origin is the source's own key, not the source's origin. A copy of a copy therefore
    // names the row it was directly taken from.
    target.setCopiedFromCallSheetOnSiteNoteUUID(source.callSheetOnSiteNoteUUID());
}

int sortByNote(const CallSheetOnSiteNote& receiver, const CallSheetOnSiteNote& other) {
    // QString::compare promises only the sign of its result, hence compareSign. "Crane" and
    // "crane" give 0.
    return compareSign(QString::compare(receiver.notes(), other.notes(), Qt::CaseInsensitive));
}

int sortBySortOrder(const CallSheetOnSiteNote& receiver, const CallSheetOnSiteNote& other) {
    return compareSortOrderNeverSame(receiver, other);
}

void sortCallSheetOnSiteNotesByNote(RecordList<CallSheetOnSiteNote>& notes) {
    sortWithComparison<CallSheetOnSiteNote>(notes, &sortByNote);
}

void retainCallSheetOnSiteNotesForStripBoardDayUUID(Production& production,
                                                    RecordList<CallSheetOnSiteNote>& list,
                                                    const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kOnSiteNotesOfDay, {stripBoardDayUUID});
}

qint64 maxCallSheetOnSiteNoteSortOrder(Production& production) {
    // Unlike the section maximum of call-sheet notes, a failed query is not logged here and looks
    // the same as an empty table.
    return integerForQuery(production, kMaxOnSiteNoteSortOrder, {}).value_or(0);
}

bool copyCallSheetOnSiteNotesFromStripBoardDayUUID(Production& production,
                                                   const QString& fromStripBoardDayUUID,
                                                   const QString& toStripBoardDayUUID) {
    // If the source day has notes P and Q and the target day has a live note naming P as its
    // origin, only Q is copied, and a second run copies nothing. Once that copy of P is deleted,
    // the finder no longer returns it and P is copied again.
    return copyRowsFromDay<CallSheetOnSiteNote>(
        production, fromStripBoardDayUUID, toStripBoardDayUUID,
        [&production](RecordList<CallSheetOnSiteNote>& list, const QString& day) {
            retainCallSheetOnSiteNotesForStripBoardDayUUID(production, list, day);
        },
        [](const CallSheetOnSiteNote& note) { return note.copiedFromCallSheetOnSiteNoteUUID(); },
        [&toStripBoardDayUUID](CallSheetOnSiteNote& copy, const CallSheetOnSiteNote& source) {
            copyFromCallSheetOnSiteNote(copy, source);
            // Must follow the row copy, which sets the source's day; in the other order the new
            // note would land on the day it came from.
            copy.setStripBoardDayUUID(toStripBoardDayUUID);
        });
}

}  // namespace kestrin
