/*
 * Soft-deletes attachments, either all those of one record under the caller's delete group or a
 * single one by its key. The first collects the live attachments through the repository's finder
 * and hands them to a cascade that commits as one; the second leaves everything to the shared
 * single-record delete.
 */
#include "kestrin/notes/attachment_deletion.h"

#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/attachment_repository.h"
#include "kestrin/records/attachment.h"

namespace kestrin {

bool deleteAttachmentsForEntityUUID(const QString& entityUUID, const QString& deleteGroupUUID,
                                    Production& production) {
    // An empty key names no record: it would take every attachment that hangs on nothing.
    if (entityUUID.isEmpty()) {
        return true;
    }
    CascadeTransaction cascade(production, deleteGroupUUID, "the delete of the attachments");
    // The callback only fills the list; the cascade deletes what it finds there.
    cascade.deleteRetained<Attachment>([&](RecordList<Attachment>& list) {
        retainAttachmentsForEntityUUID(production, list, entityUUID);
    });
    return cascade.commit();
}

bool deleteAttachmentWithAttachmentUUID(Production& production, const QString& attachmentUUID) {
    return deleteLiveRecordForUUID<Attachment>(production, attachmentUUID,
                                               "the attachment's delete");
}

}  // namespace kestrin
