// Finders of the lines and arrows drawn on an attachment's picture. Nothing here reads their
// positions, colours or ratios: they are kept and shared as values. Both tables belong to the
// continuity data, which a file gets when its continuity tables are made; without them the finders
// find nothing.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/attachment_arrow.h"
#include "kestrin/records/attachment_line.h"

#include <QString>

namespace kestrin {

// The live lines whose AttachmentUUID is the attachment's key, one use each, unordered.
void retainAttachmentLinesForAttachmentUUID(Production& production,
                                            RecordList<AttachmentLine>& list,
                                            const QString& attachmentUUID);
// The live arrows of the attachment, the same way.
void retainAttachmentArrowsForAttachmentUUID(Production& production,
                                             RecordList<AttachmentArrow>& list,
                                             const QString& attachmentUUID);

}  // namespace kestrin
