/*
 * Counts the live forum comments a participant posted or was addressed by, to decide whether that
 * participant may be deleted.
 */
#include "kestrin/notes/object_forum_repository.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kCountCommentsOfParticipant(
    "SELECT COUNT(ObjectForumUUID) FROM tblObjectForum WHERE DeletedFlag = 0 AND "
    "(PostedByUUID = ? OR DirectedToUUID = ?)");

}  // namespace

bool anyObjectForumsForParticipantUUID(Production& production, const QString& participantUUID) {
    // The key is given twice, once for each placeholder.
    return countIsPositiveOrInUse(production, kCountCommentsOfParticipant,
                                  {participantUUID, participantUUID});
}

}  // namespace kestrin
