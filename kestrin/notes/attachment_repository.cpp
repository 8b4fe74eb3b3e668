/*
 * Finds a record's attachments by its key and tells whether anything is drawn on one of them. The
 * list finders pass a fixed query and its values to the shared retain helper, which fills the
 * caller's list, and the single-record finder borrows the list finder and lets its list go again.
 */
#include "kestrin/notes/attachment_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kAttachmentsForEntity(
    "SELECT AttachmentUUID FROM tblAttachment WHERE EntityUUID = ?");
// The values are bound in the order record key, then participant. The outer brackets matter: AND
// binds tighter than OR, so without them a private row of the participant would match for any
// record, deleted or not.
const FinderText kAttachmentsForEntityAndOwner(
    "SELECT AttachmentUUID FROM tblAttachment WHERE EntityUUID = ? AND DeletedFlag = 0 AND "
    "(PrivateFlag = 0 OR (PrivateFlag = 1 AND AttachmentOwnerUUID = ?))");
const FinderText kArrowCountOfAttachment(
    "SELECT COUNT(*) FROM tblAttachmentArrow WHERE AttachmentUUID = ?");
const FinderText kLineCountOfAttachment(
    "SELECT COUNT(*) FROM tblAttachmentLine WHERE AttachmentUUID = ?");

}  // namespace

void retainAttachmentsForEntityUUID(Production& production, RecordList<Attachment>& list,
                                    const QString& entityUUID) {
    // The rows are read in the statement that finds them, without their blobs.
    retainRecordsFromRows(production, list, kAttachmentsForEntity, {entityUUID});
}

void retainAttachmentsForEntityUUID(Production& production, RecordList<Attachment>& list,
                                    const QString& entityUUID, const QString& attachmentOwnerUUID) {
    retainRecordsFromRows(production, list, kAttachmentsForEntityAndOwner,
                          {entityUUID, attachmentOwnerUUID});
}

AttachmentPtr getAttachmentForEntityUUID(Production& production, const QString& entityUUID) {
    RecordList<Attachment> list;
    retainAttachmentsForEntityUUID(production, list, entityUUID);
    AttachmentPtr first = list.empty() ? nullptr : list.front();
    // The first record is already held by its own pointer, so releasing the list's uses can't take
    // it away before it is returned.
    releaseRecords(production, list, false);
    return first;
}

bool attachmentHasLinesOrArrows(Production& production, const QString& attachmentUUID) {
    // The lines are counted only when no arrow was found.
    return countIsPositive(production, kArrowCountOfAttachment, {attachmentUUID}) ||
           countIsPositive(production, kLineCountOfAttachment, {attachmentUUID});
}

}  // namespace kestrin
