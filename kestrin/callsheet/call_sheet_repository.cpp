/*
 * Orders the versions of a shoot day, deletes one version with its approvals and PDF, and answers
 * two questions about the unit behind a version. Both unit queries walk from the version through
 * its day to the board that names the unit. The delete gathers records into retained lists and
 * hands them to one cascade, whose commit decides the result. The delete without a group key makes
 * a new one and forwards to the other.
 */
#include "kestrin/callsheet/call_sheet_repository.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/attachment.h"

#include <optional>

namespace kestrin {

namespace {

// No DeletedFlag anywhere: a deleted version, day or board still tells its unit.
const FinderText kUnitOfCallSheet(
    "SELECT tblStripBoard.UnitUUID FROM tblCallSheet INNER JOIN tblStripBoardDay ON "
    "tblStripBoardDay.StripBoardDayUUID = tblCallSheet.StripBoardDayUUID INNER JOIN tblStripBoard "
    "ON tblStripBoard.StripBoardUUID = tblStripBoardDay.StripBoardUUID WHERE "
    "tblCallSheet.CallSheetUUID = ?");
// The same unit, its approvers counted in the same statement.
const FinderText kApproversOfCallSheet(
    "SELECT COUNT(DISTINCT tblUnitParticipant.UnitParticipantUUID) FROM tblCallSheet INNER JOIN "
    "tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = tblCallSheet.StripBoardDayUUID "
    "INNER JOIN tblStripBoard ON tblStripBoard.StripBoardUUID = tblStripBoardDay.StripBoardUUID "
    "INNER JOIN tblUnitParticipant ON tblUnitParticipant.UnitUUID = tblStripBoard.UnitUUID AND "
    "tblUnitParticipant.DeletedFlag = 0 INNER JOIN tblUnitParticipantRole ON "
    "tblUnitParticipantRole.UnitParticipantUUID = tblUnitParticipant.UnitParticipantUUID AND "
    "tblUnitParticipantRole.UnitRoleType = ? AND tblUnitParticipantRole.DeletedFlag = 0 WHERE "
    "tblCallSheet.CallSheetUUID = ?");

using VersionTime = std::optional<QDateTime>;

VersionTime versionTime(const CallSheet& callSheet) {
    return wallClockReading(callSheet.versionDateTime());
}

}  // namespace

// With the receiver at 03/01/2024 10:00:00 and the other at 10:00:05 the difference is -5000 ms,
// which gives -1; swapping the two gives 1.
int sortByVersionDateTime(const CallSheet& receiver, const CallSheet& other) {
    return compareWallClockReadings(versionTime(receiver), versionTime(other));
}

void sortCallSheetsByVersionDateTime(RecordList<CallSheet>& callSheets) {
    sortRowsByKeys(callSheets, &versionTime, &compareWallClockReadings);
}

CallSheetDeletion deleteCallSheetForCallSheetUUIDWithDeleteGroupUUID(
    Production& production, const QString& callSheetUUID, const QString& deleteGroupUUID) {
    CallSheetDeletion deletion;
    // The default result goes back, with written still true and zero counts, so an empty key is no
    // failure here; the wrapper below answers false for it.
    if (callSheetUUID.isEmpty()) {
        return deletion;
    }
    CascadeTransaction cascade(production, deleteGroupUUID, "the call-sheet version delete");
    RetainedRecords<CallSheet> version(production);
    // When no record is found the list stays empty, and the PDF step and the version count below
    // then come to nothing.
    if (auto callSheet = retainRecordForUUID<CallSheet>(production, callSheetUUID)) {
        version.list().push_back(std::move(callSheet));
    }
    RetainedRecords<CallSheetApproval> approvals(production);
    retainCallSheetApprovalsForCallSheetUUID(production, approvals.list(), callSheetUUID);
    deletion.approvals = static_cast<qint64>(approvals.size());
    cascade.deleteAll(approvals);
    // The emptiness test must come first, since front() on an empty list is undefined. The PDF is
    // known only through the version's AttachmentUUID, so a version that wasn't found leaves any
    // attachment alone.
    if (!version.empty() && !version.front()->attachmentUUID().isEmpty()) {
        if (auto pdf =
                retainRecordForUUID<Attachment>(production, version.front()->attachmentUUID())) {
            RetainedRecords<Attachment> held(production, RecordList<Attachment>{std::move(pdf)});
            deletion.attachments = 1;
            cascade.deleteAll(held);
        }
    }
    deletion.callSheets = static_cast<qint64>(version.size());
    cascade.deleteAll(version);
    // The counts were filled in before the outcome was known, so a failed commit returns a fresh
    // result with zeros instead of them.
    if (!cascade.commit()) {
        return CallSheetDeletion{false, 0, 0, 0};
    }
    return deletion;
}

bool deleteCallSheetForCallSheetUUID(Production& production, const QString& callSheetUUID) {
    if (callSheetUUID.isEmpty()) {
        return false;
    }
    return deleteCallSheetForCallSheetUUIDWithDeleteGroupUUID(production, callSheetUUID,
                                                              stringWithUUID())
        .written;
}

QString unitForCallSheetUUID(Production& production, const QString& callSheetUUID) {
    // A failed query (no list) and a version without a board (an empty list) both end as "", so
    // the caller can't tell them apart.
    const std::optional<QStringList> units =
        textsForQuery(production, kUnitOfCallSheet, {callSheetUUID});
    return units && !units->isEmpty() ? units->last() : QString();
}

qint64 totalCallSheetApproversForCallSheetUUID(Production& production,
                                               const QString& callSheetUUID) {
    // The role is bound first because its placeholder stands in the join, ahead of the key in the
    // WHERE clause. A membership with two live approver role rows joins twice but counts once,
    // through DISTINCT.
    return integerForQuery(production, kApproversOfCallSheet,
                           {kUnitRoleCallSheetApprover, callSheetUUID})
        .value_or(0);
}

}  // namespace kestrin
