#include "kestrin/calendar/day_call_sheets.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kCallSheetsOfDay(
    "SELECT CallSheetUUID FROM tblCallSheet WHERE StripBoardDayUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainCallSheetsForStripBoardDayUUID(Production& production, RecordList<CallSheet>& list,
                                          const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kCallSheetsOfDay, {stripBoardDayUUID}));
}

}  // namespace kestrin
