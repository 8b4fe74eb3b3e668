/*
 * Looks up live approvals with two fixed queries whose values are bound as parameters. One finds
 * the rows that join a version and a participant and hands them to the caller's list through
 * retainRecords. The other needs only a count, so no approval records are handed out for it. Both
 * leave out rows with the deleted flag set.
 */
#include "kestrin/callsheet/call_sheet_approval_repository.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// The placeholders are filled by position, version first and participant second, so the argument
// list given to Query must keep that order.
const FinderText kApprovalsOfCallSheetByParticipant(
    "SELECT CallSheetApprovalUUID FROM tblCallSheetApproval WHERE CallSheetUUID = ? AND "
    "ParticipantUUID = ? AND DeletedFlag = 0");
const FinderText kCallSheetApprovalCountApprovalsOfParticipant(
    "SELECT COUNT(CallSheetApprovalUUID) FROM tblCallSheetApproval WHERE ParticipantUUID = ? AND "
    "DeletedFlag = 0");

}  // namespace

void retainCallSheetApprovalsForCallSheetUUIDForParticipantUUID(Production& production,
                                                                RecordList<CallSheetApproval>& list,
                                                                const QString& callSheetUUID,
                                                                const QString& participantUUID) {
    retainRecords(production, list,
                  Query(kApprovalsOfCallSheetByParticipant, {callSheetUUID, participantUUID}));
}

bool anyCallSheetApprovalsForParticipantUUID(Production& production,
                                             const QString& participantUUID) {
    return countIsPositive(production, kCallSheetApprovalCountApprovalsOfParticipant,
                           {participantUUID});
}

}  // namespace kestrin
