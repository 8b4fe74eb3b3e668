/*
 * Brings a saved person from the master database into a production, reusing the production's
 * deleted record for that key if there is one. The fields are copied and the person is written
 * first; the photo follows, and only in the WithPhotoAndClearedFlags mode. A step that fails ends
 * the work with a null result.
 */
#include "app/crew_views/saved_participant_copy.h"

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/participant_repository.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/master_attachment_repository.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/master_attachment.h"

namespace tarvo {

namespace {

// Copies the saved photo into the production under the same key, or clears the reference when
// the master database no longer has it.
bool copyHeadShot(kestrin::Production& production, kestrin::MasterData* masterData,
                  kestrin::Participant& participant) {
    const QString key = participant.headShotAttachmentUUID();
    const auto master = masterData
                            ? kestrin::getRecordForUUID<kestrin::MasterAttachment>(*masterData, key)
                            : nullptr;
    // No master database counts the same as a photo that is not in it. The person is already
    // written by now, so clearing the reference needs a save of its own.
    if (!master) {
        participant.setHeadShotAttachmentUUID(QString());
        return participant.save();
    }
    auto attachment = std::make_shared<kestrin::Attachment>();
    kestrin::copyFromMasterAttachment(*attachment, *master);
    // The chain stops at the first failure: the attachment record goes in first, then its data,
    // then its thumbnail.
    return attachment->insertIntoDatabase(production, false) &&
           kestrin::saveObjectFromData(*attachment, kestrin::getObject(*master)) &&
           kestrin::saveThumbnail(*attachment, kestrin::getThumbnail(*master));
}

}  // namespace

kestrin::ParticipantPtr participantFromMasterParticipant(kestrin::Production& production,
                                                         kestrin::MasterData* masterData,
                                                         const kestrin::MasterParticipant& master,
                                                         SavedParticipantCopy copy) {
    const QString key = master.masterParticipantUUID();
    const bool full = copy == SavedParticipantCopy::WithPhotoAndClearedFlags;
    kestrin::ParticipantPtr participant;
    bool restored = false;
    // A deleted record with this key is revived instead of inserting a second one. It is read only
    // after the restore, and the saved person's fields are then copied over it.
    if (kestrin::deletedParticipantExistsForParticipantUUID(production, key)) {
        if (!kestrin::restoreParticipantUUID(production, key)) {
            return nullptr;
        }
        participant = kestrin::getRecordForUUID<kestrin::Participant>(production, key);
        if (!participant) {
            return nullptr;
        }
        restored = true;
    } else {
        participant = kestrin::newParticipant();
    }
    kestrin::copyFromMasterParticipant(*participant, master);
    participant->setProductionUUID(production.productionUUID());
    // A revived record is the old one and may still carry the flags and sharing status from before
    // its deletion. They are reset ahead of the save below, so one write stores everything; a new
    // record is left as it is.
    if (restored && full) {
        participant->setFileCreatorFlag(0);
        participant->setFileOwnerFlag(0);
        participant->setDataSharingStatus(kestrin::kDataSharingNone);
        participant->setScriptManagerFlag(0);
    }
    // A revived record already has its row and is updated; a new one has to be inserted.
    const bool written =
        restored ? participant->save() : participant->insertIntoDatabase(production, false);
    if (!written) {
        return nullptr;
    }
    // A photo the production holds already (a person added before) is not copied again.
    if (full && !participant->headShotAttachmentUUID().isEmpty() &&
        !kestrin::getRecordForUUID<kestrin::Attachment>(production,
                                                        participant->headShotAttachmentUUID())) {
        // This may clear the photo reference on the same object, so the person returned matches
        // what was saved.
        if (!copyHeadShot(production, masterData, *participant)) {
            return nullptr;
        }
    }
    return participant;
}

}  // namespace tarvo
