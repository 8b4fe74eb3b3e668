// Both kinds of approval share their columns under the same names; each kind says below how its
// approvals of a version and person are found, which version they approve and how that version's
// status is stored.

#include "kestrin/callsheet/version_approval_writes.h"

#include "kestrin/callsheet/call_sheet_approval_repository.h"
#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/production_report_repository.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/production_report_version.h"

#include <algorithm>

namespace kestrin {

namespace {

// Declared without a body, so using the templates below with a record type that has no
// specialization fails to compile. A new kind of approval needs the same three functions.
template <class Approval>
struct ApprovalKind;

template <>
struct ApprovalKind<CallSheetApproval> {
    static void retain(Production& production, RecordList<CallSheetApproval>& list,
                       const QString& versionUUID, const QString& participantUUID) {
        retainCallSheetApprovalsForCallSheetUUIDForParticipantUUID(production, list, versionUUID,
                                                                   participantUUID);
    }
    static void setVersion(CallSheetApproval& approval, const QString& versionUUID) {
        approval.setCallSheetUUID(versionUUID);
    }
    // A version that can't be found counts as a failure, which makes the whole approval report
    // false even though the approval row itself was already saved in the unit.
    static bool refreshStatus(Production& production, const CallSheetApproval& approval,
                              UnitOfWork& unitOfWork) {
        const auto version = getRecordForUUID<CallSheet>(production, approval.callSheetUUID());
        return version && refreshCallSheetStatus(production, version, unitOfWork);
    }
};

template <>
struct ApprovalKind<ProductionReportVersionApproval> {
    static void retain(Production& production, RecordList<ProductionReportVersionApproval>& list,
                       const QString& versionUUID, const QString& participantUUID) {
        retainProductionReportVersionApprovalsForProductionReportVersionUUIDForParticipantUUID(
            production, list, versionUUID, participantUUID);
    }
    static void setVersion(ProductionReportVersionApproval& approval, const QString& versionUUID) {
        approval.setProductionReportVersionUUID(versionUUID);
    }
    static bool refreshStatus(Production& production,
                              const ProductionReportVersionApproval& approval,
                              UnitOfWork& unitOfWork) {
        const auto version = getRecordForUUID<ProductionReportVersion>(
            production, approval.productionReportVersionUUID());
        return version && refreshProductionReportVersionStatus(production, version, unitOfWork);
    }
};

// Finds the approval of a version by a person, or creates and stores one when there is none, so
// asking can write to the database. The caller gets the record with a use to give back, or null.
template <class Approval>
std::shared_ptr<Approval> approvalForParticipant(Production& production, const QString& versionUUID,
                                                 const QString& participantUUID) {
    // Checked first, so that a blank UUID never leads to a new row that belongs to no version or
    // no person.
    if (versionUUID.isEmpty() || participantUUID.isEmpty()) {
        return nullptr;
    }
    RecordList<Approval> rows;
    ApprovalKind<Approval>::retain(production, rows, versionUUID, participantUUID);
    if (!rows.empty()) {
        // There can be several rows for the same version and person. One that already names an
        // approver wins over an earlier open one: with an open row first and an approved row
        // second, the second is chosen. If none is approved, the first is taken.
        const auto approved = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
            return !row->approvedByUUID().isEmpty();
        });
        // Copied out of the list, not referenced: the erase below moves elements and would leave
        // the iterator or a reference pointing at something else.
        const std::shared_ptr<Approval> chosen = approved != rows.end() ? *approved : rows.front();
        // The caller keeps the use of the one chosen.
        std::erase(rows, chosen);
        releaseRecords(production, rows, false);
        return chosen;
    }
    // Only the version and the person are filled in; approver, time and method are set later by
    // approve.
    auto created = std::make_shared<Approval>();
    ApprovalKind<Approval>::setVersion(*created, versionUUID);
    created->setParticipantUUID(participantUUID);
    // A unit of its own, committed here, so the new row stays even if the caller gives up what it
    // was doing.
    UnitOfWork work(production);
    if (!work.insert(created) || !work.commit()) {
        return nullptr;
    }
    // Comes after the commit, so a row that failed to be stored is never added to the production.
    addInsertedRecord(production, created);
    return created;
}

// Marks an existing approval as given and then brings its version's status up to date, both in the
// caller's unit. It doesn't commit. After false the unit may already hold the changed approval, so
// the caller has to roll it back and not commit the rest.
template <class Approval>
bool approve(Production& production, const QString& approvalUUID, const QString& approvedByUUID,
             const QDateTime& when, UnitOfWork& unitOfWork) {
    const auto approval =
        approvalUUID.isEmpty() ? nullptr : getRecordForUUID<Approval>(production, approvalUUID);
    if (!approval || approvedByUUID.isEmpty()) {
        return false;
    }
    // Touched before the first setter, so that a rollback also covers the three fields changed
    // below.
    unitOfWork.touch(approval);
    approval->setApprovedDateTime(dateTimeStringForTransportingFromDate(when));
    approval->setApprovalMethod(kApprovalMethodDigital);
    // This is the field approvalForParticipant looks at to tell an approved row from an open one.
    // It is separate from the participant the row was made for, so one person can approve on
    // behalf of another. Approving again replaces the earlier approver and time.
    approval->setApprovedByUUID(approvedByUUID);
    // The order matters: the status is refreshed only once the approval is saved, and a failed
    // save skips the refresh.
    return unitOfWork.save(approval) &&
           ApprovalKind<Approval>::refreshStatus(production, *approval, unitOfWork);
}

}  // namespace

// Naming the record type here selects the matching ApprovalKind; the search and the creation are
// the same for both kinds.
CallSheetApprovalPtr callSheetApprovalForParticipant(Production& production,
                                                     const QString& callSheetUUID,
                                                     const QString& participantUUID) {
    return approvalForParticipant<CallSheetApproval>(production, callSheetUUID, participantUUID);
}

ProductionReportVersionApprovalPtr productionReportVersionApprovalForParticipant(
    Production& production, const QString& productionReportVersionUUID,
    const QString& participantUUID) {
    return approvalForParticipant<ProductionReportVersionApproval>(
        production, productionReportVersionUUID, participantUUID);
}

// Takes the UUID of the approval, not of the call sheet; the call sheet is reached through the
// approval's own column.
bool approveCallSheetVersion(Production& production, const QString& callSheetApprovalUUID,
                             const QString& approvedByUUID, const QDateTime& when,
                             UnitOfWork& unitOfWork) {
    return approve<CallSheetApproval>(production, callSheetApprovalUUID, approvedByUUID, when,
                                      unitOfWork);
}

bool approveProductionReportVersion(Production& production,
                                    const QString& productionReportVersionApprovalUUID,
                                    const QString& approvedByUUID, const QDateTime& when,
                                    UnitOfWork& unitOfWork) {
    return approve<ProductionReportVersionApproval>(production, productionReportVersionApprovalUUID,
                                                    approvedByUUID, when, unitOfWork);
}

}  // namespace kestrin
