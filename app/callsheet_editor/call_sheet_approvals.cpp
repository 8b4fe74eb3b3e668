// Version lights and the PDF written for viewing.

#include "app/callsheet_editor/call_sheet_approvals.h"

#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/records/attachment.h"

namespace tarvo {

CallSheetApprovals::Light CallSheetApprovals::lightForStatus(qint64 status) {
    // Only the preliminary status is tested for, so any other stored number shows as Approved, and
    // so would a status added later unless it gets its own case here.
    return status == kestrin::kCallSheetStatusPreliminary ? Light::Pending : Light::Approved;
}

QString CallSheetApprovals::safeFileName(const QString& stored, const QString& fallback) {
    return kestrin::plainAttachmentFileName(stored, fallback);
}

QString CallSheetApprovals::writeAttachmentForViewing(kestrin::Production& production,
                                                      const QString& attachmentUUID) {
    // An empty UUID names no attachment, so the lookup is skipped.
    if (attachmentUUID.isEmpty()) {
        return {};
    }
    // The lookup may find no record, so the pointer is tested before it is dereferenced. That case
    // gives an empty path too, so callers need only test the path for emptiness.
    const auto attachment =
        kestrin::getRecordForUUID<kestrin::Attachment>(production, attachmentUUID);
    // The run's one private folder, removed when the program ends; nothing under Documents.
    return attachment ? kestrin::writeAttachedFileToPrivateFolder(*attachment,
                                                                  QStringLiteral("CallSheet.pdf"))
                      : QString();
}

}  // namespace tarvo
