/*
 * Brings one saved participant into a production in steps that share the caller's unit of work.
 * The record is restored or newly made, the saved fields are copied over it, and it is saved or
 * inserted. Only then is the photo dealt with, so a photo step that fails comes after the
 * participant was already written in that unit.
 */
#include "kestrin/crew/saved_participant_copy.h"

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/participant_repository.h"
#include "kestrin/notes/master_attachment_copy.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/master_attachment.h"

namespace kestrin {

namespace {

// Copies the saved photo into the production under the same key, or clears the reference when
// the master database no longer has it.
bool copyHeadShot(Production& production, MasterData* masterData, const ParticipantPtr& participant,
                  UnitOfWork& work) {
    const QString key = participant->headShotAttachmentUUID();
    // Without a master database the photo counts as missing, and the reference is cleared just the
    // same.
    const auto master = masterData ? getRecordForUUID<MasterAttachment>(*masterData, key) : nullptr;
    if (!master) {
        participant->setHeadShotAttachmentUUID(QString());
        return work.save(participant);
    }
    return copyMasterAttachmentIntoProduction(production, *master, master->entityUUID(), work);
}

}  // namespace

ParticipantPtr participantFromMasterParticipant(Production& production, MasterData* masterData,
                                                const MasterParticipant& master,
                                                SavedParticipantCopy copy, UnitOfWork& work) {
    const QString key = master.masterParticipantUUID();
    const bool full = copy == SavedParticipantCopy::WithPhotoAndClearedFlags;
    ParticipantPtr participant;
    bool restored = false;
    if (deletedParticipantExistsForParticipantUUID(production, key)) {
        // Restoring is not given the unit of work, so its result goes through check. It has to
        // come before the record is fetched and changed.
        if (!work.check(restoreParticipantUUID(production, key))) {
            return nullptr;
        }
        participant = getRecordForUUID<Participant>(production, key);
        if (!participant) {
            work.check(false);
            return nullptr;
        }
        work.touch(participant);
        restored = true;
    } else {
        participant = newParticipant();
    }
    copyFromMasterParticipant(*participant, master);
    participant->setProductionUUID(production.productionUUID());
    // Runs after the copying, so these values have the last word on a restored row. A newly made
    // participant skips this step.
    if (restored && full) {
        participant->setFileCreatorFlag(0);
        participant->setFileOwnerFlag(0);
        participant->setDataSharingStatus(kDataSharingNone);
        participant->setScriptManagerFlag(0);
    }
    const bool written = restored ? work.save(participant) : work.insert(participant, false);
    if (!written) {
        return nullptr;
    }
    // A photo the production holds already (a person added before) is not copied again.
    if (full && !participant->headShotAttachmentUUID().isEmpty() &&
        !getRecordForUUID<Attachment>(production, participant->headShotAttachmentUUID())) {
        // Reached only for a photo the production does not hold. If the master database lacks it
        // too, the participant is saved a second time, now without the reference.
        if (!copyHeadShot(production, masterData, participant, work)) {
            return nullptr;
        }
    }
    return participant;
}

}  // namespace kestrin
