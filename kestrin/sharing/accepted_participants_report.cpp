/*
 * Builds the "|"-joined text of accepted participant and actor keys, and later takes that text
 * back to move each record it names from status 99 to 3. The second step works in the caller's
 * unit of work and leaves the commit to the caller.
 */
#include "kestrin/sharing/accepted_participants_report.h"

#include "kestrin/cast/actor_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/participant_invitations.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/participant.h"

#include <QStringList>

namespace kestrin {

namespace {

// Saves the record at status 3 when it stands at 99; true when there is nothing to save.
template <class R>
bool markSharing(UnitOfWork& unit, const std::shared_ptr<R>& record) {
    if (record->dataSharingStatus() != kDataSharingAccepted) {
        return true;
    }
    // The touch has to come before the change, so that a rollback can put the old status back.
    unit.touch(record);
    record->setDataSharingStatus(kDataSharingSharing);
    if (!unit.save(record)) {
        return false;
    }
    // Queued until the commit, so listeners hear nothing of a change that is rolled back.
    unit.emitAfterCommit(&CrewChanges::dataSharingStatusChanged, record->key());
    return true;
}

}  // namespace

QString acceptedUUIDsToReport(Production& production) {
    const QString participants = acceptedButNotSharingParticipantUUIDs(production);
    const QString actors = acceptedButNotSharingActorUUIDs(production);
    if (!participants.isEmpty() && !actors.isEmpty()) {
        return participants + u'|' + actors;
    }
    return participants.isEmpty() ? actors : participants;
}

bool markReportedAsSharing(Production& production, UnitOfWork& unit, const QString& reportedUUIDs) {
    // Two lists joined as "A||B|" leave empty pieces between and after the keys; these are
    // skipped.
    for (const QString& key : reportedUUIDs.split(u'|', Qt::SkipEmptyParts)) {
        // A key that names neither a participant nor an actor is passed over and does not fail the
        // report.
        if (auto participant = getRecordForUUID<Participant>(production, key)) {
            if (!markSharing(unit, participant)) {
                return false;
            }
        } else if (auto actor = getRecordForUUID<Actor>(production, key)) {
            if (!markSharing(unit, actor)) {
                return false;
            }
        }
    }
    return unit.ok();
}

}  // namespace kestrin
