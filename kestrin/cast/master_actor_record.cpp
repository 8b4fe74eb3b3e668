/*
 * Makes, names, orders and fills master actors in memory; no function here reads or writes a
 * database. Both name forms drop the separator when a name is empty, so no stray space or comma
 * appears. copyActor gives the master actor the production actor's key, by which a later casting
 * finds that same actor again.
 */
#include "kestrin/cast/master_actor_record.h"

#include "kestrin/core/merge_sort.h"

namespace kestrin {

MasterActorPtr newMasterActor() {
    // The record's own starting values are these defaults (the catalogue's init marks).
    return std::make_shared<MasterActor>();
}

QString fullName(const MasterActor& masterActor) {
    if (masterActor.firstName().isEmpty()) {
        return masterActor.lastName();
    }
    if (masterActor.lastName().isEmpty()) {
        return masterActor.firstName();
    }
    // Both names go into a single arg() call, so a "%2" typed inside a first name stays text;
    // chained calls would replace it.
    return QStringLiteral("%1 %2").arg(masterActor.firstName(), masterActor.lastName());
}

QString lastNameFirstName(const MasterActor& masterActor) {
    if (masterActor.firstName().isEmpty()) {
        return masterActor.lastName();
    }
    if (masterActor.lastName().isEmpty()) {
        return masterActor.firstName();
    }
    return QStringLiteral("%1, %2").arg(masterActor.lastName(), masterActor.firstName());
}

int sortByLastNameFirstName(const MasterActor& receiver, const MasterActor& other) {
    // "Berg, Anna" against "berg, Carl" gives 0 here, so the first names decide and the result is
    // -1.
    const int lastNames = receiver.lastName().compare(other.lastName(), Qt::CaseInsensitive);
    if (lastNames != 0) {
        return compareSign(lastNames);
    }
    return compareSign(receiver.firstName().compare(other.firstName(), Qt::CaseInsensitive));
}

void copyActor(MasterActor& masterActor, const Actor& actor) {
    // Replaces the key the master actor had, so the record stands for this actor from here on.
    masterActor.setMasterActorUUID(actor.actorUUID());
    masterActor.setFirstName(actor.firstName());
    masterActor.setLastName(actor.lastName());
    masterActor.setAgent(actor.agent());
    masterActor.setAgentPhone(actor.agentPhone());
    masterActor.setTarvoSystemUUID(actor.tarvoSystemUserUUID());
    masterActor.setEmailAddress(actor.emailAddress());
    masterActor.setPhone(actor.phone());
    masterActor.setDataMethod(actor.dataMethod());
    masterActor.setNotes(actor.notes());
    masterActor.setSAGFlag(actor.sAGFlag());
    masterActor.setSundayFlag(actor.sundayFlag());
    masterActor.setMondayFlag(actor.mondayFlag());
    masterActor.setTuesdayFlag(actor.tuesdayFlag());
    masterActor.setWednesdayFlag(actor.wednesdayFlag());
    masterActor.setThursdayFlag(actor.thursdayFlag());
    masterActor.setFridayFlag(actor.fridayFlag());
    masterActor.setSaturdayFlag(actor.saturdayFlag());
    masterActor.setSidesSize(actor.sidesSize());
}

}  // namespace kestrin
