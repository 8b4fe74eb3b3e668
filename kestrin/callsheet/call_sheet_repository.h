// The versions of a shoot day's call sheet (tblCallSheet) beyond the repository template: their
// order by the time they were made, the delete of a version with its approvals and its PDF, the
// unit a version belongs to and the number of call-sheet approvers of that unit. The day's
// versions are found with retainCallSheetsForStripBoardDayUUID (call_sheet_day_finders.h).

#pragma once

#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet.h"

#include <QString>

namespace kestrin {

// Earlier VersionDateTime first (-1 the receiver first, 0 the same second, 1 after). The texts
// are compared as wall-clock readings, date then time, never as local instants, so a reading that
// daylight saving skips keeps its place. A missing or unreadable time goes after every readable
// one, the same as another missing one.
int sortByVersionDateTime(const CallSheet& receiver, const CallSheet& other);
// The day's list in that order (the current version last), each time read once.
void sortCallSheetsByVersionDateTime(RecordList<CallSheet>& callSheets);

// What one version delete removed.
struct CallSheetDeletion {
    bool written = true;  // false: a write failed and nothing was removed
    qint64 approvals = 0;
    qint64 attachments = 0;  // the version's PDF
    qint64 callSheets = 0;
};

// Soft-deletes, under the caller's delete group and in one savepoint, the live approvals naming
// the key (also when no live version has it), then the version's PDF attachment when its
// AttachmentUUID is set, then the version, and drops each from its cache. An empty key deletes
// nothing.
CallSheetDeletion deleteCallSheetForCallSheetUUIDWithDeleteGroupUUID(
    Production& production, const QString& callSheetUUID, const QString& deleteGroupUUID);
// The same under a new delete group; gives whether the delete was written (false for an empty
// key, which deletes nothing).
bool deleteCallSheetForCallSheetUUID(Production& production, const QString& callSheetUUID);

// The UnitUUID of the board of the version's day, deleted version, day and board included; "" when
// the version, its day or its board is not there.
QString unitForCallSheetUUID(Production& production, const QString& callSheetUUID);
// The live memberships of that unit holding a live call-sheet approver role, each once;
// reviewers are no approvers; counted in one statement, 0 when the version, its day or its board
// is not there.
qint64 totalCallSheetApproversForCallSheetUUID(Production& production,
                                               const QString& callSheetUUID);

}  // namespace kestrin
