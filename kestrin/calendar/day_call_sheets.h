// The call-sheet versions of a shoot day (tblCallSheet), which keep the day from being trimmed.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet.h"

#include <QString>

namespace kestrin {

// Every live call-sheet version of the day, one use each, in table order (callers sort).
void retainCallSheetsForStripBoardDayUUID(Production& production, RecordList<CallSheet>& list,
                                          const QString& stripBoardDayUUID);

}  // namespace kestrin
