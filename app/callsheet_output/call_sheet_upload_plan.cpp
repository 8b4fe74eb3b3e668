// The storage grant, blob addresses and files of a call-sheet upload.

#include "app/callsheet_output/call_sheet_upload_plan.h"

#include "blob-client/blob_address.h"
#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet_attachment.h"

namespace tarvo {

// Turns the service's text reply into a grant and the production's records into blobs to put,
// keeping nothing between calls. An empty grant makes blobsFor leave no attachment out, so a
// caller can gather before the reply is there and filter afterwards. The flag on a blob is what
// lets attachmentsList pass over the call-sheet file.
std::optional<CallSheetUploadPlan::Grant> CallSheetUploadPlan::grantFromReply(
    const QString& result) {
    if (result.contains(QLatin1String("Failure"))) {
        return std::nullopt;
    }
    const QStringList fields = result.split(QLatin1Char('|'));
    // Checked before the fields are indexed; fields after the third are ignored.
    if (fields.size() < 3) {
        return std::nullopt;
    }
    const std::optional<QString> query = blob::accessQueryFromReply(fields[1]);
    if (!query) {
        return std::nullopt;
    }
    // Empty parts are skipped, so "A^^B" gives A and B, and an empty third field gives an empty
    // list, not one empty UUID.
    return Grant{*query, fields[2].split(QLatin1Char('^'), Qt::SkipEmptyParts), fields[1]};
}

std::vector<CallSheetUploadPlan::Blob> CallSheetUploadPlan::blobsFor(
    kestrin::Production& production, const QString& stripBoardDayUUID, const QString& fileName,
    const QByteArray& fileBytes, const Grant& grant) {
    std::vector<Blob> blobs;
    blobs.push_back({fileName, fileBytes, false});
    kestrin::RetainedRecords<kestrin::CallSheetAttachment> links(production);
    kestrin::retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
        production, links.list(), stripBoardDayUUID);
    for (const auto& link : links) {
        if (grant.heldAttachmentUUIDs.contains(link->attachmentUUID())) {
            continue;
        }
        const auto attachment = link->attachmentUUID().isEmpty()
                                    ? nullptr
                                    : kestrin::getRecordForUUID<kestrin::Attachment>(
                                          production, link->attachmentUUID());
        const QByteArray bytes =
            attachment ? kestrin::getObject(*attachment).value_or(QByteArray()) : QByteArray();
        // Added even without bytes, so the attachment's UUID still gets into the follow-up's list.
        blobs.push_back({link->attachmentUUID(), bytes, true});
    }
    return blobs;
}

QString CallSheetUploadPlan::attachmentsList(const std::vector<Blob>& blobs) {
    QStringList uuids;
    for (const Blob& blob : blobs) {
        if (blob.attachment) {
            uuids << blob.name;
        }
    }
    return uuids.join(QLatin1Char('^'));
}

}  // namespace tarvo
