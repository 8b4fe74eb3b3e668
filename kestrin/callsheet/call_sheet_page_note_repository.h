// Header and footer notes of a call-sheet page (tblCallSheetHeaderNote, tblCallSheetFooterNote):
// free texts on the front (Page 1) or back (Page 2) of a shoot day's call sheet, in an order of
// the user's choosing. The two tables are twins. Their finders by day and page, the highest
// SortOrder of a table, the row copies and the copy of a page's notes from another day.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet_footer_note.h"
#include "kestrin/records/call_sheet_header_note.h"

#include <QString>

namespace kestrin {

inline constexpr qint64 kCallSheetFrontPage = 1;
inline constexpr qint64 kCallSheetBackPage = 2;

// Ascending SortOrder; never the same (the receiver goes after on a tie). Lists sort with
// sortRowsBySortOrder (call_sheet_row_order.h).
int sortBySortOrder(const CallSheetHeaderNote& receiver, const CallSheetHeaderNote& other);
int sortBySortOrder(const CallSheetFooterNote& receiver, const CallSheetFooterNote& other);

// Take the other note's day, page, text and place through the setters; the key, the deleted flag
// and the origin stay (the caller sets the day and origin of a copy).
void copyFromCallSheetHeaderNote(CallSheetHeaderNote& target, const CallSheetHeaderNote& source);
void copyFromCallSheetFooterNote(CallSheetFooterNote& target, const CallSheetFooterNote& source);

// The live notes of the day and page, one use each; unordered.
void retainCallSheetHeaderNotesForStripBoardDayUUIDForPage(Production& production,
                                                           RecordList<CallSheetHeaderNote>& list,
                                                           const QString& stripBoardDayUUID,
                                                           qint64 page);
void retainCallSheetFooterNotesForStripBoardDayUUIDForPage(Production& production,
                                                           RecordList<CallSheetFooterNote>& list,
                                                           const QString& stripBoardDayUUID,
                                                           qint64 page);

// The highest SortOrder of the table's live notes, over every day and page; 0 without one or when
// the query fails.
qint64 maxCallSheetHeaderNoteSortOrder(Production& production);
qint64 maxCallSheetFooterNoteSortOrder(Production& production);

// Copies the page's live notes of the other day that no live note of that page of the day names
// as its origin, keeping their page, text and place. One transaction; false, with nothing copied,
// when a write failed.
bool copyCallSheetHeaderNotesFromStripBoardDayUUID(Production& production,
                                                   const QString& fromStripBoardDayUUID,
                                                   const QString& toStripBoardDayUUID, qint64 page);
bool copyCallSheetFooterNotesFromStripBoardDayUUID(Production& production,
                                                   const QString& fromStripBoardDayUUID,
                                                   const QString& toStripBoardDayUUID, qint64 page);

}  // namespace kestrin
