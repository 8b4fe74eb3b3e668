#include "kestrin/callsheet/call_sheet_approval_repository.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/crew/kept_queries.h"

namespace kestrin {

namespace {

const FinderText kCountApprovalsOfParticipant(
    "SELECT COUNT(CallSheetApprovalUUID) FROM tblCallSheetApproval WHERE ParticipantUUID = ? AND "
    "DeletedFlag = 0");

}  // namespace

bool anyCallSheetApprovalsForParticipantUUID(Production& production,
                                             const QString& participantUUID) {
    return keptCountIsPositive(production, tables::tblCallSheetApproval,
                               kCountApprovalsOfParticipant, {participantUUID});
}

}  // namespace kestrin
