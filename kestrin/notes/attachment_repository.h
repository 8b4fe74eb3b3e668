// Finders of the attachments of a record.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/attachment.h"

#include <QString>

namespace kestrin {

// The live attachments whose EntityUUID is the record's key, unordered.
void retainAttachmentsForEntityUUID(Production& production, RecordList<Attachment>& list,
                                    const QString& entityUUID);

}  // namespace kestrin
