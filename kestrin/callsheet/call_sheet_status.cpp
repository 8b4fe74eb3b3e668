#include "kestrin/callsheet/call_sheet_status.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_repository.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// The unit's approvers (by participant, once each) that have no given approval of the version.
const FinderText kApproversWithoutApproval(
    "SELECT COUNT(*) FROM (SELECT DISTINCT tblUnitParticipant.ParticipantUUID AS ParticipantUUID "
    "FROM tblUnitParticipant INNER JOIN tblUnitParticipantRole ON "
    "tblUnitParticipantRole.UnitParticipantUUID = tblUnitParticipant.UnitParticipantUUID WHERE "
    "tblUnitParticipant.UnitUUID = ? AND tblUnitParticipant.DeletedFlag = 0 AND "
    "tblUnitParticipantRole.UnitRoleType = ? AND tblUnitParticipantRole.DeletedFlag = 0) AS "
    "approver WHERE NOT EXISTS (SELECT 1 FROM tblCallSheetApproval WHERE "
    "tblCallSheetApproval.CallSheetUUID = ? AND tblCallSheetApproval.ParticipantUUID = "
    "approver.ParticipantUUID AND tblCallSheetApproval.ApprovedByUUID <> '' AND "
    "tblCallSheetApproval.DeletedFlag = 0)");

bool saveStatus(CallSheet& callSheet, qint64 status) {
    callSheet.setCallSheetStatus(status);
    return callSheet.save();
}

}  // namespace

bool isCallSheetApprovedForCallSheetUUID(Production& production, const QString& callSheetUUID) {
    const QString unitUUID = unitForCallSheetUUID(production, callSheetUUID);
    if (unitUUID.isEmpty()) {
        return false;
    }
    const std::optional<qint64> missing =
        integerForQuery(production, kApproversWithoutApproval,
                        {unitUUID, kUnitRoleCallSheetApprover, callSheetUUID});
    return missing && *missing == 0;
}

bool refreshCallSheetStatus(Production& production, CallSheet& callSheet) {
    if (!isCallSheetApprovedForCallSheetUUID(production, callSheet.callSheetUUID())) {
        return saveStatus(callSheet, kCallSheetStatusPreliminary);
    }
    return saveStatus(callSheet, callSheet.callSheetStatus() == kCallSheetStatusDistributed
                                     ? kCallSheetStatusDistributed
                                     : kCallSheetStatusApproved);
}

bool markCallSheetDistributed(Production& production, CallSheet& callSheet) {
    return saveStatus(callSheet,
                      isCallSheetApprovedForCallSheetUUID(production, callSheet.callSheetUUID())
                          ? kCallSheetStatusDistributed
                          : kCallSheetStatusPreliminary);
}

}  // namespace kestrin
