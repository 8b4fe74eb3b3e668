/*
 * Finds the live call sheets of one shoot day by its key and adds them to the caller's list, in no
 * promised order because the query has no ORDER BY.
 */
#include "kestrin/calendar/day_call_sheets.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"

namespace kestrin {

namespace {

const FinderText kCallSheetsOfDay(
    "SELECT CallSheetUUID FROM tblCallSheet WHERE StripBoardDayUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainCallSheetsForStripBoardDayUUID(Production& production, RecordList<CallSheet>& list,
                                          const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kCallSheetsOfDay, {stripBoardDayUUID});
}

}  // namespace kestrin
