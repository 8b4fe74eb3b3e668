// Approval rows and version lights. The light is never stored by a row: the version's status
// keeps the meaning the call-sheet data gives it.

#include "app/callsheet_editor/call_sheet_approvals.h"

#include "kestrin/callsheet/call_sheet_approval_repository.h"
#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/participant.h"

#include <QDateTime>

namespace tarvo {

CallSheetApprovals::Light CallSheetApprovals::versionLight(kestrin::Production& production,
                                                           const QString& callSheetUUID) {
    return kestrin::isCallSheetApprovedForCallSheetUUID(production, callSheetUUID) ? Light::Approved
                                                                                   : Light::Pending;
}

kestrin::CallSheetApprovalPtr CallSheetApprovals::approvalForParticipant(
    kestrin::Production& production, const QString& callSheetUUID, const QString& participantUUID) {
    kestrin::RetainedRecords<kestrin::CallSheetApproval> rows(production);
    kestrin::retainCallSheetApprovalsForCallSheetUUIDForParticipantUUID(
        production, rows.list(), callSheetUUID, participantUUID);
    for (const auto& row : rows) {
        if (!row->approvedByUUID().isEmpty()) {
            return row;
        }
    }
    if (!rows.empty()) {
        return rows.front();
    }
    auto created = std::make_shared<kestrin::CallSheetApproval>();
    created->setCallSheetUUID(callSheetUUID);
    created->setParticipantUUID(participantUUID);
    if (!created->insertIntoDatabase(production, true)) {
        return nullptr;
    }
    kestrin::addInsertedRecord(production, created);
    // The row keeps the object; the cache keeps it found by key.
    kestrin::releaseRecords(production, kestrin::RecordList<kestrin::CallSheetApproval>{created},
                            false);
    return created;
}

bool CallSheetApprovals::approve(kestrin::Production& production,
                                 kestrin::CallSheetApproval& approval) {
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    approval.setApprovedDateTime(
        kestrin::dateTimeStringForTransportingFromDate(QDateTime::currentDateTime()));
    approval.setApprovalMethod(1);
    approval.setApprovedByUUID(user->participantUUID());
    return approval.save();
}

QString CallSheetApprovals::safeFileName(const QString& stored, const QString& fallback) {
    return kestrin::plainAttachmentFileName(stored, fallback);
}

QString CallSheetApprovals::writeAttachmentForViewing(kestrin::Production& production,
                                                      const QString& attachmentUUID) {
    if (attachmentUUID.isEmpty()) {
        return {};
    }
    const auto attachment =
        kestrin::getRecordForUUID<kestrin::Attachment>(production, attachmentUUID);
    // The run's one private folder, removed when the program ends; nothing under Documents.
    return attachment ? kestrin::writeAttachedFileToPrivateFolder(*attachment,
                                                                  QStringLiteral("CallSheet.pdf"))
                      : QString();
}

}  // namespace tarvo
