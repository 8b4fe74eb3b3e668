#include "kestrin/notes/attachment_deletion.h"

#include "kestrin/notes/attachment_repository.h"

namespace kestrin {

bool deleteAttachmentsForEntityUUID(const QString& entityUUID, const QString& deleteGroupUUID,
                                    Production& production) {
    RetainedRecords<Attachment> attachments(production);
    retainAttachmentsForEntityUUID(production, attachments.list(), entityUUID);
    bool written = true;
    for (const auto& attachment : attachments) {
        written = attachment->deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && written;
    }
    attachments.release(true);
    return written;
}

}  // namespace kestrin
