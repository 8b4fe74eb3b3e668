// On-site notes (tblCallSheetOnSiteNote): one on-site item (a generator, a crane) placed on one
// shoot day with a note text and a place in the day's order. The row copy and the two orders, the
// day's finder, the highest SortOrder of the table and the copy of a day's notes from another day.
// The printed call sheet takes its on-site items from the call-sheet notes, not from these rows.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet_on_site_note.h"

#include <QString>

namespace kestrin {

// Takes the other note's day, on-site item, text and place, and its key as the origin, through the
// setters; the key and the deleted flag stay.
void copyFromCallSheetOnSiteNote(CallSheetOnSiteNote& target, const CallSheetOnSiteNote& source);
// The note texts ignoring case (-1, 0, 1).
int sortByNote(const CallSheetOnSiteNote& receiver, const CallSheetOnSiteNote& other);
// Ascending SortOrder; never the same (the receiver goes after on a tie). Lists sort with
// sortRowsBySortOrder (call_sheet_row_order.h).
int sortBySortOrder(const CallSheetOnSiteNote& receiver, const CallSheetOnSiteNote& other);
void sortCallSheetOnSiteNotesByNote(RecordList<CallSheetOnSiteNote>& notes);

// The day's live notes, one use each; unordered.
void retainCallSheetOnSiteNotesForStripBoardDayUUID(Production& production,
                                                    RecordList<CallSheetOnSiteNote>& list,
                                                    const QString& stripBoardDayUUID);
// The highest SortOrder of the live notes of every day; 0 without one or when the query fails.
qint64 maxCallSheetOnSiteNoteSortOrder(Production& production);

// Copies the other day's live notes that no live note of the day names as its origin, keeping
// their item, text and place. One transaction; false, with nothing copied, when a write failed.
bool copyCallSheetOnSiteNotesFromStripBoardDayUUID(Production& production,
                                                   const QString& fromStripBoardDayUUID,
                                                   const QString& toStripBoardDayUUID);

}  // namespace kestrin
