/*
 * Brings a master record's attachments into a production. The state of the production's row under
 * the master's key decides what happens: the plain copy inserts a missing row and leaves an
 * existing one alone, while the refresh also rewrites the file and thumbnail of an existing one.
 * Both list functions stop at the first attachment that fails. The writes go through the caller's
 * unit of work, which is not committed here.
 */
#include "kestrin/notes/master_attachment_copy.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/attachment_row_state.h"
#include "kestrin/notes/master_attachment_repository.h"
#include "kestrin/records/attachment.h"

namespace kestrin {

bool copyMasterAttachmentIntoProduction(Production& production, const MasterAttachment& master,
                                        const QString& entityUUID, UnitOfWork& work) {
    switch (attachmentRowStateForUUID(production, master.masterAttachmentUUID())) {
        case AttachmentRowState::Live:
        // A soft-deleted row counts as held, so an attachment deleted in the production does not
        // come back with the next copy. True lets the caller's loop go on.
        case AttachmentRowState::Deleted:
            return true;
        // An unreadable state is not taken for Missing, as the insert could then meet a row that
        // already has this key.
        case AttachmentRowState::Unknown:
            return work.check(false);
        case AttachmentRowState::Missing:
            break;
    }
    auto attachment = std::make_shared<Attachment>();
    copyFromMasterAttachment(*attachment, master);
    // Set after the copy from the master, so the production's entity stands whatever the copy
    // brought along.
    attachment->setEntityUUID(entityUUID);
    // The row is inserted before its file and thumbnail are saved; a failed insert skips both.
    return work.insert(attachment, false) &&
           work.check(saveObjectFromData(*attachment, getObject(master)) &&
                      saveThumbnail(*attachment, getThumbnail(master)));
}

bool copyMasterAttachmentsForEntityUUID(Production& production, MasterData& masterData,
                                        const QString& masterEntityUUID, const QString& entityUUID,
                                        UnitOfWork& work) {
    RetainedRecords<MasterAttachment> attachments(masterData);
    retainMasterAttachmentsForEntityUUID(masterData, attachments.list(), masterEntityUUID);
    for (const auto& master : attachments) {
        if (!copyMasterAttachmentIntoProduction(production, *master, entityUUID, work)) {
            return false;
        }
    }
    return true;
}

bool refreshMasterAttachmentsForEntityUUID(Production& production, MasterData& masterData,
                                           const QString& masterEntityUUID,
                                           const QString& entityUUID, UnitOfWork& work) {
    RetainedRecords<MasterAttachment> attachments(masterData);
    retainMasterAttachmentsForEntityUUID(masterData, attachments.list(), masterEntityUUID);
    for (const auto& master : attachments) {
        const QString key = master->masterAttachmentUUID();
        switch (attachmentRowStateForUUID(production, key)) {
            case AttachmentRowState::Unknown:
                return work.check(false);
            case AttachmentRowState::Missing:
                // Asks for the row's state once more and then takes the same path as a first copy.
                if (!copyMasterAttachmentIntoProduction(production, *master, entityUUID, work)) {
                    return false;
                }
                break;
            case AttachmentRowState::Live:
            // Neither the description, the entity nor DeletedFlag is set here, so a soft-deleted
            // attachment stays deleted with a renewed file.
            case AttachmentRowState::Deleted: {
                const auto held = loadRecord<Attachment>(production, key);
                if (!work.check(saveObjectFromData(*held, getObject(*master)) &&
                                saveThumbnail(*held, getThumbnail(*master)))) {
                    return false;
                }
                break;
            }
        }
    }
    return true;
}

}  // namespace kestrin
