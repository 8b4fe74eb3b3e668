/*
 * Takes a production back to its unpublished state inside a unit of work that the caller opens and
 * commits. Each step reports to that unit, and the first failure ends the sequence with false.
 */
#include "kestrin/online/data_sharing_withdrawal.h"

#include "kestrin/core/change_log.h"
#include "kestrin/crew/participant_invitations.h"
#include "kestrin/records/participant.h"

namespace kestrin {

void restorePublicationOnRollback(Production& production, UnitOfWork& unit) {
    // Copied at the time of the call, so this has to run before the published date or the dirty
    // flag changes.
    const QString publishedBefore = production.publishedDate();
    const bool dirtyBefore = production.isDirty();
    unit.onRollback([&production, publishedBefore, dirtyBefore] {
        production.setPublishedDate(publishedBefore);
        production.setIsDirty(dirtyBefore);
    });
}

bool resetForPublication(Production& production, UnitOfWork& unit) {
    restorePublicationOnRollback(production, unit);
    // A unit that has already failed does not get as far as emptying the log.
    if (!unit.check(unit.ok() && clearChangeLog(production.database()))) {
        return false;
    }
    production.setPublishedDate(QString());
    return unit.check(production.save());
}

bool endDataSharing(Production& production, UnitOfWork& unit) {
    RetainedRecords<Participant> sharing(production);
    retainDataSharingParticipants(production, sharing.list());
    // The participants first: while the production is still published their changes are logged,
    // and the log is emptied after them.
    for (const auto& participant : sharing) {
        unit.touch(participant);
        participant->setDataSharingStatus(0);
        if (!unit.save(participant)) {
            return false;
        }
    }
    return resetForPublication(production, unit);
}

}  // namespace kestrin
