// The version rows of a shoot day's call sheet as the call-sheet window writes them: a new
// version, a new version taken back when its editor was cancelled, and the texts the version sheet
// edits (of a call sheet's version or a production report's). Each is a unit of work of its own.
// The delete of a kept version, with its approvals and PDF, is deleteCallSheetForCallSheetUUID
// (call_sheet_repository.h).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/production_report_version.h"

#include <QString>

namespace kestrin {

// A new version of the day, stamped `versionDateTime` ("MM/dd/yyyy HH:mm:ss") and coloured
// `versionColor`, inserted and cached with one use for the caller. None when the insert failed.
CallSheetPtr addCallSheetVersion(Production& production, const QString& stripBoardDayUUID,
                                 const QString& versionDateTime, const QString& versionColor);
// Soft-deletes a version that has nothing of its own yet (its editor was cancelled), under the
// empty delete group. False, the version live as before, when the write failed.
bool takeBackNewCallSheetVersion(Production& production, const CallSheetPtr& callSheet);

enum class VersionTextColumn {
    Version,
    VersionNotes,
    VersionColor,  // "r|g|b|a"
};
// One text of the version; false, the version as the file holds it, when the write failed.
bool setVersionText(Production& production, const CallSheetPtr& version, VersionTextColumn column,
                    const QString& value);
bool setVersionText(Production& production, const ProductionReportVersionPtr& version,
                    VersionTextColumn column, const QString& value);

}  // namespace kestrin
