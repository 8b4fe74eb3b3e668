// The writes of the actor editor: a change of a production actor's or a saved actor's fields,
// saved in one unit of work and announced after commit, and the copy of a new production actor
// with its attachments into the saved actors. Actors hold contact data: nothing here logs any of
// it.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/master_actor.h"

#include <QString>
#include <functional>

namespace kestrin {

// What a change of an actor's fields announces after commit, with the record's key, on the
// database that holds it.
enum class ActorAnnouncement {
    None,
    // ActorChanges::actorChanged for a production actor, masterActorChanged for a saved one.
    Changed,
    // ActorChanges::actorSAGChanged.
    SAGChanged,
    // CalendarChanges::availabilityChanged.
    AvailabilityChanged,
};

// Runs `change` on the record and saves it in one unit of work, announced after commit as
// `announcement` says. False, the record as the file holds it, when the write failed.
bool changeActor(Production& production, const ActorPtr& actor,
                 const std::function<void(Actor&)>& change,
                 ActorAnnouncement announcement = ActorAnnouncement::None);
bool changeMasterActor(MasterData& masterData, const MasterActorPtr& masterActor,
                       const std::function<void(MasterActor&)>& change,
                       ActorAnnouncement announcement = ActorAnnouncement::None);

// A saved actor of the actor's key (copyActor, owned by the online user) with one saved
// attachment per attachment, each under the attachment's key with its description, file name and
// stored file (no thumbnail), all in one unit of work. What the master database holds under a key
// already (a second copy) is kept as it is: no row or file is written over. False, nothing
// written, when a write failed.
bool copyActorToSavedActors(MasterData& masterData, const Actor& actor,
                            const RecordList<Attachment>& attachments,
                            const QString& tarvoSystemUserUUID);

}  // namespace kestrin
