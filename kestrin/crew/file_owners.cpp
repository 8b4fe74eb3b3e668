/*
 * Counts the other live file owners in SQL and turns the count into yes or no.
 */
#include "kestrin/crew/file_owners.h"

#include "kestrin/core/value_queries.h"
#include "kestrin/records/participant.h"

namespace kestrin {

namespace {

const FinderText kCountOtherFileOwners(
    "SELECT COUNT(ParticipantUUID) FROM tblParticipant WHERE FileOwnerFlag = 1 AND "
    "DeletedFlag = 0 AND ParticipantUUID <> ?");

}  // namespace

bool anyOtherFileOwnerForParticipantUUID(Production& production, const QString& participantUUID) {
    const std::optional<qint64> count =
        integerForQuery(production, kCountOtherFileOwners, {participantUUID});
    // With owners A and B, asking for A counts 1 and gives true; with A alone it counts 0 and
    // gives false.
    return !count || *count > 0;
}

}  // namespace kestrin
