#include "kestrin/notes/attachment_repository.h"

namespace kestrin {

namespace {

const FinderText kAttachmentsForEntity(
    "SELECT AttachmentUUID FROM tblAttachment WHERE EntityUUID = ?");

}  // namespace

void retainAttachmentsForEntityUUID(Production& production, RecordList<Attachment>& list,
                                    const QString& entityUUID) {
    retainRecords(production, list, Query(kAttachmentsForEntity, {entityUUID}));
}

}  // namespace kestrin
