/*
 * Derives a version's approval status by counting the approvers who have not yet approved it, and
 * stores that status when it differs from the one held. One SQL pattern serves call sheets and
 * production reports; the two finders differ in how they select units, in the approval table and
 * in its subject column. A refresh runs through the status function to the approval test, which
 * reads through the production, while the write goes into the caller's unit of work. The commit is
 * left to the caller.
 */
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

// `SELECT ?` turns the bound unit key itself into a one-row unit list, so the pattern written for
// many units also serves a single one.
const FinderText kApproversWithoutApproval(TARVO_APPROVERS_WITHOUT_APPROVAL("SELECT ?",
                                                                            "tblCallSheetApproval",
                                                                            "CallSheetUUID"));
// Walks from the version to its report's live days, their strip board days and the boards that
// name the units. An approver who belongs to two of these units yields one row through DISTINCT,
// and one approval of the version covers both.
const FinderText kReportApproversWithoutApproval(TARVO_APPROVERS_WITHOUT_APPROVAL(
    "SELECT b.UnitUUID FROM tblProductionReportVersion v JOIN tblProductionReportDay d ON "
    "d.ProductionReportUUID = v.ProductionReportUUID JOIN tblStripBoardDay s ON "
    "s.StripBoardDayUUID = d.StripBoardDayUUID JOIN tblStripBoard b ON b.StripBoardUUID = "
    "s.StripBoardUUID WHERE v.ProductionReportVersionUUID = ? AND d.DeletedFlag = 0 AND "
    "s.DeletedFlag = 0",
    "tblProductionReportVersionApproval", "ProductionReportVersionUUID"));

#undef TARVO_APPROVERS_WITHOUT_APPROVAL

}  // namespace

bool isCallSheetApprovedForCallSheetUUID(Production& production, const QString& callSheetUUID) {
    const QString unitUUID = unitForCallSheetUUID(production, callSheetUUID);
    // A count over an empty unit key could find no approvers and come out as 0, which would read
    // as approved.
    if (unitUUID.isEmpty()) {
        return false;
    }
    // The values are bound by position and must keep the order of the question marks: unit, role,
    // subject.
    const std::optional<qint64> missing =
        integerForQuery(production, kApproversWithoutApproval,
                        {unitUUID, kUnitRoleCallSheetApprover, callSheetUUID});
    // An empty optional means the query gave no answer and must not pass for zero. With three
    // approvers of whom two have approved, the count is 1 and the result false.
    return missing && *missing == 0;
}

qint64 callSheetStatusForCallSheetUUID(Production& production, const QString& callSheetUUID) {
    return isCallSheetApprovedForCallSheetUUID(production, callSheetUUID)
               ? kCallSheetStatusApproved
               : kCallSheetStatusPreliminary;
}

bool refreshCallSheetStatus(Production& production, const CallSheetPtr& callSheet,
                            UnitOfWork& unitOfWork) {
    if (!callSheet) {
        return false;
    }
    qint64 status = callSheetStatusForCallSheetUUID(production, callSheet->callSheetUUID());
    // The approvals alone give 0 or 1, so without this step an approved version holding 2 would
    // drop to 1. Held 2 and computed 1 stays 2 with no write; held 2 and computed 0 is stored as
    // 0.
    if (status == kCallSheetStatusApproved &&
        callSheet->callSheetStatus() == kCallSheetStatusDistributed) {
        status = kCallSheetStatusDistributed;
    }
    if (callSheet->callSheetStatus() == status) {
        // Nothing needs writing, but an earlier step may already have failed the unit, so its
        // state is the answer and not a plain true.
        return unitOfWork.ok();
    }
    // The touch precedes the setter here and in the other writes, so the unit takes the record
    // while it still holds its old status.
    unitOfWork.touch(callSheet);
    callSheet->setCallSheetStatus(status);
    return unitOfWork.save(callSheet);
}

// The approvals are not consulted here: a version at 0 goes to 2 just as one at 1 does.
bool markCallSheetDistributed(const CallSheetPtr& callSheet, UnitOfWork& unitOfWork) {
    if (!callSheet) {
        return false;
    }
    if (callSheet->callSheetStatus() == kCallSheetStatusDistributed) {
        return unitOfWork.ok();
    }
    unitOfWork.touch(callSheet);
    callSheet->setCallSheetStatus(kCallSheetStatusDistributed);
    return unitOfWork.save(callSheet);
}

bool isProductionReportVersionApprovedForVersionUUID(Production& production,
                                                     const QString& productionReportVersionUUID) {
    // An unknown key would select no units, hence no approvers, and the count of 0 would read as
    // approved. A known version whose report has no live days does count 0 and is approved.
    if (!getRecordForUUID<ProductionReportVersion>(production, productionReportVersionUUID)) {
        return false;
    }
    // The version's key is bound twice, first to find the units and last to find the approval
    // rows.
    const std::optional<qint64> missing = integerForQuery(
        production, kReportApproversWithoutApproval,
        {productionReportVersionUUID, kUnitRoleCallSheetApprover, productionReportVersionUUID});
    return missing && *missing == 0;
}

qint64 productionReportVersionStatusForVersionUUID(Production& production,
                                                   const QString& productionReportVersionUUID) {
    return isProductionReportVersionApprovedForVersionUUID(production, productionReportVersionUUID)
               ? kCallSheetStatusApproved
               : kCallSheetStatusPreliminary;
}

bool refreshProductionReportVersionStatus(Production& production,
                                          const ProductionReportVersionPtr& version,
                                          UnitOfWork& unitOfWork) {
    if (!version) {
        return false;
    }
    // A report has no distributed status, so the computed value is stored without the exception
    // made for call sheets.
    const qint64 status = productionReportVersionStatusForVersionUUID(
        production, version->productionReportVersionUUID());
    if (version->productionReportStatus() == status) {
        return unitOfWork.ok();
    }
    unitOfWork.touch(version);
    version->setProductionReportStatus(status);
    return unitOfWork.save(version);
}

}  // namespace kestrin
