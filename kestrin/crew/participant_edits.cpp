/*
 * Groups the edits of participants, units and photos so that each runs in a unit of work and
 * reports failure as false or null. Most changes go through writeRecordChange, which takes the
 * record and a function that alters it. Signals are queued on the unit and go out after its
 * commit, so listeners don't hear of a change that was rolled back. Photos are created first, then
 * described, and then linked to their person. Adding a saved copy of a participant is the
 * exception, since it opens and commits its own unit.
 */
#include "kestrin/crew/participant_edits.h"

#include "kestrin/core/record_change.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/settings/production_settings.h"

namespace kestrin {

namespace {

// Shared by production and master photos, since both pass through keptPhoto.
const QString kPhotoDescription = QStringLiteral("Participant Photo");

// The photo, made by its own write (a savepoint of the unit's transaction), takes its description
// and the person its key in the unit.
template <class A, class P>
std::shared_ptr<A> keptPhoto(UnitOfWork& work, std::shared_ptr<A> photo,
                             const std::shared_ptr<P>& person, bool stored) {
    // Creating the photo may already have failed, in which case there is nothing to describe or
    // link.
    if (!photo) {
        return nullptr;
    }
    const QString key = photo->key();
    auto refer = [&](P& record) { record.setHeadShotAttachmentUUID(key); };
    // The description is written before the person is touched, so a failure here leaves the
    // person's photo key as it was.
    if (!writeRecordChange(work, photo,
                           [](A& record) { record.setDescription(kPhotoDescription); })) {
        return nullptr;
    }
    // A person who isn't stored yet has no row to update. The key is set on the object alone and
    // reaches the database when the caller inserts that person.
    if (!stored) {
        refer(*person);
        return photo;
    }
    // Null here means the link wasn't written, although the photo itself had been made; the
    // caller's rollback has to undo both.
    return writeRecordChange(work, person, refer) ? photo : nullptr;
}

}  // namespace

bool changeParticipant(UnitOfWork& work, const ParticipantPtr& participant,
                       const std::function<void(Participant&)>& change) {
    // The status is read before the change function runs, because afterwards the old value is
    // gone. The null test is needed here since the record is read before writeRecordChange sees
    // it.
    const qint64 statusBefore = participant ? participant->dataSharingStatus() : 0;
    if (!writeRecordChange(work, participant, change)) {
        return false;
    }
    // A change that leaves the status at 1 sends no signal, while one that takes it from 0 to 1
    // does. The test follows a successful write, so a refused change sends none either.
    if (participant->dataSharingStatus() != statusBefore) {
        work.emitAfterCommit(&CrewChanges::dataSharingStatusChanged,
                             participant->participantUUID());
    }
    return true;
}

bool changeMasterParticipant(UnitOfWork& work, const MasterParticipantPtr& participant,
                             const std::function<void(MasterParticipant&)>& change) {
    // No signal is queued for a saved contact, in contrast to changeParticipant.
    return writeRecordChange(work, participant, change);
}

bool changeUnitParticipant(UnitOfWork& work, const UnitParticipantPtr& member,
                           const std::function<void(UnitParticipant&)>& change) {
    return writeRecordChange(work, member, change);
}

bool renameUnit(UnitOfWork& work, const UnitPtr& unit, const QString& title) {
    if (!writeRecordChange(work, unit, [&](Unit& record) { record.setTitle(title); })) {
        return false;
    }
    // The old title isn't compared, so writing the same title again still queues the signal.
    work.emitAfterCommit(&CrewChanges::unitTitleChanged, unit->unitUUID());
    return true;
}

AttachmentPtr dropParticipantPhoto(Production& production, UnitOfWork& work,
                                   const ParticipantPtr& participant, bool stored,
                                   const QByteArray& imageData) {
    if (!participant) {
        return nullptr;
    }
    // The attachment is created under the participant's key, so that key must be set even when the
    // participant isn't stored yet. The size limit comes from the production's settings.
    return keptPhoto(work,
                     createAttachmentForEntityUUID(production, participant->participantUUID(),
                                                   imageData, maxDroppedPhotoDimension(production)),
                     participant, stored);
}

MasterAttachmentPtr dropMasterParticipantPhoto(MasterData& masterData, UnitOfWork& work,
                                               const MasterParticipantPtr& participant, bool stored,
                                               const QByteArray& imageData, int maxDimension) {
    if (!participant) {
        return nullptr;
    }
    // There is no production to read a size limit from on this side, so the caller passes
    // maxDimension.
    return keptPhoto(work,
                     createMasterAttachmentForEntityUUID(
                         masterData, participant->masterParticipantUUID(), imageData, maxDimension),
                     participant, stored);
}

bool attachPhotoToPerson(UnitOfWork& work, const AttachmentPtr& photo, const QString& entityUUID) {
    // This sets the photo's side of the link, its entity key; the person's side, the head shot
    // key, is set by keptPhoto.
    return writeRecordChange(work, photo,
                             [&](Attachment& record) { record.setEntityUUID(entityUUID); });
}

bool attachMasterPhotoToPerson(UnitOfWork& work, const MasterAttachmentPtr& photo,
                               const QString& entityUUID) {
    return writeRecordChange(work, photo,
                             [&](MasterAttachment& record) { record.setEntityUUID(entityUUID); });
}

bool bindParticipantToUser(UnitOfWork& work, const ParticipantPtr& participant, const QString& user,
                           const MasterParticipant* master) {
    return writeRecordChange(work, participant, [&](Participant& record) {
        // The key is remembered before the copy and put back last, so the participant keeps its
        // own key whatever the copy writes. Unit memberships find their participant by that key
        // and would lose it otherwise.
        const QString key = record.participantUUID();
        record.setTarvoSystemUserUUID(user);
        if (master) {
            copyFromMasterParticipant(record, *master);
        }
        record.setParticipantUUID(key);
    });
}

bool insertParticipant(UnitOfWork& work, const ParticipantPtr& participant) {
    // A null participant is reported to the unit as a failed step instead of being passed to
    // insert.
    return participant ? work.insert(participant) : work.check(false);
}

bool insertMasterParticipant(UnitOfWork& work, const MasterParticipantPtr& participant,
                             bool generateID) {
    // Pass false for generateID when the record already carries the key it has to keep.
    return participant ? work.insert(participant, generateID) : work.check(false);
}

bool addSavedCopyOfParticipant(MasterData& masterData, const Participant& participant) {
    auto master = newMasterParticipant();
    copyFromParticipant(*master, participant);
    // The contact belongs to the master database, so it gets a unit of its own, apart from any
    // unit open on the production.
    UnitOfWork work(masterData);
    // False keeps the key copied from the participant. If the insert fails the commit isn't tried,
    // and either failure leads to the rollback.
    if (!work.insert(master, false) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

bool removeParticipant(UnitOfWork& work, const ParticipantPtr& participant) {
    return softDeleteOne(work, participant);
}

bool removeMasterParticipant(UnitOfWork& work, const MasterParticipantPtr& participant) {
    return softDeleteOne(work, participant);
}

}  // namespace kestrin
