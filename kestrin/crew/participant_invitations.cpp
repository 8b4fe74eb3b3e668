/*
 * Picks out participants by DataSharingStatus with fixed SQL: three functions retain records into
 * the caller's list, two answer yes or no over participants and then actors, and one joins keys
 * into a text. The remaining function is the writer, replacing one account key by another straight
 * in tblParticipant with no record object involved. Nothing is kept here between calls, so no call
 * depends on an earlier one.
 */
#include "kestrin/crew/participant_invitations.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kToInvite(
    "SELECT ParticipantUUID FROM tblParticipant WHERE DataSharingStatus = 1 OR "
    "DataSharingStatus = 5 ");
const FinderText kToInviteOrInvited(
    "SELECT ParticipantUUID FROM tblParticipant WHERE DataSharingStatus IN (1,2,5)");
const FinderText kParticipantInvitedNotAccepted(
    "SELECT ParticipantUUID FROM tblParticipant WHERE DataSharingStatus = 2 OR "
    "DataSharingStatus = 99");
const FinderText kDataSharing(
    "SELECT ParticipantUUID FROM tblParticipant WHERE DataSharingStatus <> 0 AND "
    "FileCreatorFlag = 0");
// The counts are answered from the rows alone, with no record at hand to ask whether it is
// deleted, so the DeletedFlag test has to stand in the SQL.
const FinderText kCountInvitedParticipants(
    "SELECT COUNT(ParticipantUUID) FROM tblParticipant WHERE DataSharingStatus = 2  AND "
    "DeletedFlag = 0");
const FinderText kCountInvitedActors(
    "SELECT COUNT(ActorUUID) FROM tblActor WHERE DataSharingStatus = 2 AND DeletedFlag = 0");
const FinderText kCountUninvitedParticipants(
    "SELECT COUNT(ParticipantUUID) FROM tblParticipant WHERE (DataSharingStatus = 1 OR "
    "DataSharingStatus = 5) AND DeletedFlag = 0");
const FinderText kCountUninvitedActors(
    "SELECT COUNT(ActorUUID) FROM tblActor WHERE (DataSharingStatus = 1 OR DataSharingStatus = 5) "
    "AND DeletedFlag = 0");
const FinderText kAcceptedNotSharing(
    "SELECT ParticipantUUID FROM tblParticipant WHERE DataSharingStatus = 99 AND "
    "FileCreatorFlag = 0 AND DeletedFlag = 0");
const char kReplaceAccount[] =
    "UPDATE tblParticipant SET TarvoSystemUserUUID = ? WHERE TarvoSystemUserUUID = ?";

}  // namespace

void retainUninvitedParticipants(Production& production, RecordList<Participant>& list,
                                 bool includeUnAccepted) {
    retainRecords(production, list, Query(includeUnAccepted ? kToInviteOrInvited : kToInvite));
}

void retainInvitedNotAcceptedParticipants(Production& production, RecordList<Participant>& list) {
    retainRecords(production, list, Query(kParticipantInvitedNotAccepted));
}

void retainDataSharingParticipants(Production& production, RecordList<Participant>& list) {
    retainRecords(production, list, Query(kDataSharing));
}

bool anyInvitedNotAcceptedParticipants(Production& production) {
    // The actors are counted only when the participants' count isn't positive, so one live invited
    // participant settles the answer with a single query.
    return countIsPositive(production, kCountInvitedParticipants, {}) ||
           countIsPositive(production, kCountInvitedActors, {});
}

bool anyUninvitedParticipants(Production& production) {
    return countIsPositive(production, kCountUninvitedParticipants, {}) ||
           countIsPositive(production, kCountUninvitedActors, {});
}

QString acceptedButNotSharingParticipantUUIDs(Production& production) {
    // A failed query is read as an empty list, so the caller gets "" both for a failure and for
    // nobody waiting. Keys A and B give "A|B|": the bar ends each key, the last one too.
    const QStringList keys =
        textsForQuery(production, kAcceptedNotSharing, {}).value_or(QStringList());
    QString text;
    for (const QString& key : keys) {
        text += key + u'|';
    }
    return text;
}

void updateTempTarvoSystemUserUUIDWithPermanentUUID(Production& production,
                                                    const QString& temporaryUUID,
                                                    const QString& permanentUUID) {
    Statement statement;
    if (!statement.prepare(production.database(), kReplaceAccount)) {
        return;
    }
    // The marks are numbered from 1 in the order of the SQL text: the first is the value set, the
    // second the value looked for. Exchanged, they would turn permanent keys into the temporary
    // one. Soft-deleted rows are rewritten too, as the text has no DeletedFlag test.
    statement.bindText(1, permanentUUID);
    statement.bindText(2, temporaryUUID);
    statement.step();
}

}  // namespace kestrin
