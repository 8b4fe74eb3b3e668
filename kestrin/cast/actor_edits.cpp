/*
 * Writes actor edits and saved-actor copies through units of work, and answers false when a write
 * fails. The two change functions differ only in record type and owning database and share one
 * template, which runs the caller's callback, queues the matching signal, then saves and commits.
 * The copy takes another path: it asks the master database which keys exist and inserts only what
 * is absent, the actor before its attachments.
 */
#include "kestrin/cast/actor_edits.h"

#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/cast/master_actor_record.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/master_attachment.h"

#include <type_traits>

namespace kestrin {

namespace {

template <class R>
bool changeRecord(DatabaseObject& owner, const std::shared_ptr<R>& record,
                  const std::function<void(R&)>& change, ActorAnnouncement announcement) {
    if (!record) {
        return false;
    }
    UnitOfWork work(owner);
    // The unit gets the record before the callback alters it; keep this order, since a failed
    // write must leave the record as the file holds it.
    work.touch(record);
    change(*record);
    switch (announcement) {
        case ActorAnnouncement::None:
            break;
        case ActorAnnouncement::Changed:
            // R settles the signal at compile time: MasterActor gives masterActorChanged, Actor
            // gives actorChanged. It is queued before the save but goes out only after a commit.
            work.emitAfterCommit(std::is_same_v<R, MasterActor> ? &ActorChanges::masterActorChanged
                                                                : &ActorChanges::actorChanged,
                                 record->key());
            break;
        case ActorAnnouncement::SAGChanged:
            work.emitAfterCommit(&ActorChanges::actorSAGChanged, record->key());
            break;
        case ActorAnnouncement::AvailabilityChanged:
            work.emitAfterCommit(&CalendarChanges::availabilityChanged);
            break;
    }
    if (!work.save(record) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

// Rows of the key, deleted or not.
const FinderText kSavedActorsOfKey("SELECT COUNT(*) FROM tblMasterActor WHERE MasterActorUUID = ?",
                                   DatabaseKind::Master);
const FinderText kSavedAttachmentsOfKey(
    "SELECT COUNT(*) FROM tblMasterAttachment WHERE MasterAttachmentUUID = ?",
    DatabaseKind::Master);

bool masterRowExists(MasterData& masterData, const FinderText& finder, const QString& key) {
    return countOfRecordsIsPositive(masterData, MasterActor::tableDef(), finder, {key});
}

}  // namespace

bool changeActor(Production& production, const ActorPtr& actor,
                 const std::function<void(Actor&)>& change, ActorAnnouncement announcement) {
    return changeRecord(production, actor, change, announcement);
}

bool changeMasterActor(MasterData& masterData, const MasterActorPtr& masterActor,
                       const std::function<void(MasterActor&)>& change,
                       ActorAnnouncement announcement) {
    return changeRecord(masterData, masterActor, change, announcement);
}

bool copyActorToSavedActors(MasterData& masterData, const Actor& actor,
                            const RecordList<Attachment>& attachments,
                            const QString& tarvoSystemUserUUID) {
    UnitOfWork work(masterData);
    // An actor already saved is not refreshed, yet the loop below still runs: with attachment A
    // saved earlier and A and B passed now, only B is inserted.
    if (!masterRowExists(masterData, kSavedActorsOfKey, actor.actorUUID())) {
        auto saved = newMasterActor();
        copyActor(*saved, actor);
        saved->setTarvoSystemUserUUID(tarvoSystemUserUUID);
        if (!work.insert(saved, false)) {
            return false;
        }
    }
    for (const auto& attachment : attachments) {
        if (masterRowExists(masterData, kSavedAttachmentsOfKey, attachment->attachmentUUID())) {
            continue;
        }
        auto copy = std::make_shared<MasterAttachment>();
        copy->setMasterAttachmentUUID(attachment->attachmentUUID());
        // The saved actor has the production actor's key, so this links the copy to its owner
        // without a look-up.
        copy->setEntityUUID(actor.actorUUID());
        copy->setDescription(attachment->description());
        copy->setFileName(attachment->fileName());
        // The row goes in first; the stored file is copied only if that worked, and its result is
        // checked through the same unit.
        if (!work.insert(copy, false) ||
            !work.check(saveObjectFromData(*copy, getObject(*attachment)))) {
            return false;
        }
    }
    return work.commit();
}

}  // namespace kestrin
