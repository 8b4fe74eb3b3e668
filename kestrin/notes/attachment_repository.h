// Finders of the attachments of a record, with the private-flag rule of the lists, and the test
// whether lines or arrows are drawn on an attachment.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/attachment.h"

#include <QString>

namespace kestrin {

// The live attachments whose EntityUUID is the record's key, unordered.
void retainAttachmentsForEntityUUID(Production& production, RecordList<Attachment>& list,
                                    const QString& entityUUID);
// The live attachments of the record that the participant may see: the public ones (PrivateFlag
// 0) and their own private ones (PrivateFlag 1); any other flag reaches nobody. Unordered; the
// lists sort them by description. No blob byte is read.
void retainAttachmentsForEntityUUID(Production& production, RecordList<Attachment>& list,
                                    const QString& entityUUID, const QString& attachmentOwnerUUID);
// The first live attachment of the record in the order the file gives them, without a use kept;
// null when it has none.
AttachmentPtr getAttachmentForEntityUUID(Production& production, const QString& entityUUID);

// Whether an arrow or a line, soft-deleted ones too, names the attachment; no when neither table
// can be read.
bool attachmentHasLinesOrArrows(Production& production, const QString& attachmentUUID);

}  // namespace kestrin
