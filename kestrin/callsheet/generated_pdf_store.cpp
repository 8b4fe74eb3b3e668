/*
 * Writes a generated PDF into a version's attachment and then points the version at it, within the
 * caller's unit of work. Both version functions first run the shared attachment step, which
 * returns the attachment's key; an empty key stops them before the version is touched. Commit and
 * rollback are left to the caller.
 */
#include "kestrin/callsheet/generated_pdf_store.h"

#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/participant.h"

namespace kestrin {

QString storeFileAsEntityAttachment(Production& production, const QString& entityUUID,
                                    const QString& attachmentUUID, const QString& path,
                                    const QByteArray& bytes, UnitOfWork& work) {
    // A key that finds no record leaves the pointer null just as an empty key does, so both cases
    // get a new row, whose key then replaces the old one on the version.
    AttachmentPtr attachment = attachmentUUID.isEmpty()
                                   ? nullptr
                                   : getRecordForUUID<Attachment>(production, attachmentUUID);
    if (!attachment) {
        attachment = std::make_shared<Attachment>();
        attachment->setEntityUUID(entityUUID);
        const auto user = production.currentUser();
        // Without a current user the attachment is still stored, with an empty owner.
        attachment->setAttachmentOwnerUUID(user ? user->participantUUID() : QString());
        attachment->setFileName(path);
        if (!work.insert(attachment)) {
            return QString();
        }
    }
    // A replaced file gets the thumbnail of the new one: a kept thumbnail would show the replaced
    // PDF.
    if (!work.check(saveObjectFromData(*attachment, bytes) &&
                    saveThumbnail(*attachment, thumbnailFromFile(path)))) {
        // The two saves don't take the unit as an argument; check() passes their outcome to it, so
        // a failure dooms the unit.
        return QString();
    }
    return attachment->attachmentUUID();
}

bool storeCallSheetPdf(Production& production, const CallSheetPtr& callSheet, const QString& path,
                       const QByteArray& bytes, qint64 status, UnitOfWork& work) {
    const QString stored = storeFileAsEntityAttachment(
        production, callSheet->callSheetUUID(), callSheet->attachmentUUID(), path, bytes, work);
    if (stored.isEmpty()) {
        return false;
    }
    // Touched only once the attachment is stored, so the version isn't pointed at one whose write
    // failed.
    work.touch(callSheet);
    callSheet->setAttachmentUUID(stored);
    callSheet->setCallSheetStatus(status);
    return work.save(callSheet);
}

bool storeProductionReportPdf(Production& production, const ProductionReportVersionPtr& version,
                              const QString& path, const QByteArray& bytes, bool approved,
                              UnitOfWork& work) {
    const QString stored =
        storeFileAsEntityAttachment(production, version->productionReportVersionUUID(),
                                    version->attachmentUUID(), path, bytes, work);
    if (stored.isEmpty()) {
        return false;
    }
    work.touch(version);
    version->setAttachmentUUID(stored);
    // The caller has already decided the approval; it is not worked out again from the approval
    // rows here.
    version->setProductionReportStatus(approved ? kCallSheetStatusApproved
                                                : kCallSheetStatusPreliminary);
    return work.save(version);
}

}  // namespace kestrin
