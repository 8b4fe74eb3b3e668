#include "kestrin/callsheet/call_sheet_status.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_repository.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// The participants holding the approver role (bound second) through a live membership of the
// units that `units` selects (its value bound first), once each, whose approval row in `approvals`
// for the subject (bound third) has no ApprovedByUUID; a pending row approves nothing.
#define TARVO_APPROVERS_WITHOUT_APPROVAL(units, approvals, subjectColumn)                          \
    "SELECT COUNT(*) FROM (SELECT DISTINCT tblUnitParticipant.ParticipantUUID AS ParticipantUUID " \
    "FROM tblUnitParticipant INNER JOIN tblUnitParticipantRole ON "                                \
    "tblUnitParticipantRole.UnitParticipantUUID = tblUnitParticipant.UnitParticipantUUID WHERE "   \
    "tblUnitParticipant.UnitUUID IN (" units                                                       \
    ") AND tblUnitParticipant.DeletedFlag = 0 AND "                                                \
    "tblUnitParticipantRole.UnitRoleType = ? AND tblUnitParticipantRole.DeletedFlag = 0) AS "      \
    "approver WHERE NOT EXISTS (SELECT 1 FROM " approvals " AS given WHERE given." subjectColumn   \
    " = ? AND given.ParticipantUUID = approver.ParticipantUUID AND given.ApprovedByUUID <> '' "    \
    "AND given.DeletedFlag = 0)"

const FinderText kApproversWithoutApproval(TARVO_APPROVERS_WITHOUT_APPROVAL("SELECT ?",
                                                                            "tblCallSheetApproval",
                                                                            "CallSheetUUID"));
const FinderText kReportApproversWithoutApproval(TARVO_APPROVERS_WITHOUT_APPROVAL(
    "SELECT b.UnitUUID FROM tblProductionReportVersion v JOIN tblProductionReportDay d ON "
    "d.ProductionReportUUID = v.ProductionReportUUID JOIN tblStripBoardDay s ON "
    "s.StripBoardDayUUID = d.StripBoardDayUUID JOIN tblStripBoard b ON b.StripBoardUUID = "
    "s.StripBoardUUID WHERE v.ProductionReportVersionUUID = ? AND d.DeletedFlag = 0 AND "
    "s.DeletedFlag = 0",
    "tblProductionReportVersionApproval", "ProductionReportVersionUUID"));

#undef TARVO_APPROVERS_WITHOUT_APPROVAL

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

bool isProductionReportVersionApprovedForVersionUUID(Production& production,
                                                     const QString& productionReportVersionUUID) {
    if (!getRecordForUUID<ProductionReportVersion>(production, productionReportVersionUUID)) {
        return false;
    }
    const std::optional<qint64> missing = integerForQuery(
        production, kReportApproversWithoutApproval,
        {productionReportVersionUUID, kUnitRoleCallSheetApprover, productionReportVersionUUID});
    return missing && *missing == 0;
}

bool refreshProductionReportVersionStatus(Production& production,
                                          ProductionReportVersion& version) {
    version.setProductionReportStatus(isProductionReportVersionApprovedForVersionUUID(
                                          production, version.productionReportVersionUUID())
                                          ? kCallSheetStatusApproved
                                          : kCallSheetStatusPreliminary);
    return version.save();
}

}  // namespace kestrin
