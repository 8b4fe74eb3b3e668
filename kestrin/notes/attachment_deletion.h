// The delete of one attachment, and of every attachment of a record under the caller's delete
// group, through the production it is given (a background job passes its own).

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Soft-deletes the live attachments whose EntityUUID is the record's key under the group, all or
// none (a savepoint inside a caller's transaction); they leave the cache, and their blobs, lines
// and arrows stay. An empty key deletes nothing. Gives whether every delete was written.
bool deleteAttachmentsForEntityUUID(const QString& entityUUID, const QString& deleteGroupUUID,
                                    Production& production);
// Soft-deletes the live attachment of the key under a delete group of its own; it leaves the
// cache. False, writing nothing, when no live attachment has the key or the delete failed.
bool deleteAttachmentWithAttachmentUUID(Production& production, const QString& attachmentUUID);

}  // namespace kestrin
