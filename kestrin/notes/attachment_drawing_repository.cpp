/*
 * Fills the caller's list with the live lines or arrows of one attachment, each through its own
 * SQL text that selects keys and leaves the loading to retainRecords.
 */
#include "kestrin/notes/attachment_drawing_repository.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

// The one parameter is the attachment's key. Rows flagged as deleted are left out here, so callers
// need no check of their own.
const FinderText kLinesOfAttachment(
    "SELECT AttachmentLineUUID FROM tblAttachmentLine WHERE AttachmentUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kArrowsOfAttachment(
    "SELECT AttachmentArrowUUID FROM tblAttachmentArrow WHERE AttachmentUUID = ? AND "
    "DeletedFlag = 0");

}  // namespace

void retainAttachmentLinesForAttachmentUUID(Production& production,
                                            RecordList<AttachmentLine>& list,
                                            const QString& attachmentUUID) {
    retainRecords(production, list, Query(kLinesOfAttachment, {attachmentUUID}));
}

void retainAttachmentArrowsForAttachmentUUID(Production& production,
                                             RecordList<AttachmentArrow>& list,
                                             const QString& attachmentUUID) {
    retainRecords(production, list, Query(kArrowsOfAttachment, {attachmentUUID}));
}

}  // namespace kestrin
