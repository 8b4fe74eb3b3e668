// The version rows of a shoot day's call sheet as the call-sheet window writes them: a new
// version, and a new version taken back when its editor was cancelled. Each is a unit of work of
// its own. The delete of a kept version, with its approvals and PDF, is
// deleteCallSheetForCallSheetUUID (call_sheet_repository.h).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet.h"

#include <QString>

namespace kestrin {

// A new version of the day, stamped `versionDateTime` ("MM/dd/yyyy HH:mm:ss") and coloured
// `versionColor`, inserted and cached with one use for the caller. None when the insert failed.
CallSheetPtr addCallSheetVersion(Production& production, const QString& stripBoardDayUUID,
                                 const QString& versionDateTime, const QString& versionColor);
// Soft-deletes a version that has nothing of its own yet (its editor was cancelled), under the
// empty delete group. False, the version live as before, when the write failed.
bool takeBackNewCallSheetVersion(Production& production, const CallSheetPtr& callSheet);

}  // namespace kestrin
