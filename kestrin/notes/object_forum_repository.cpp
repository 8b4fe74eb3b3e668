#include "kestrin/notes/object_forum_repository.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/crew/kept_queries.h"

namespace kestrin {

namespace {

const FinderText kCountCommentsOfParticipant(
    "SELECT COUNT(ObjectForumUUID) FROM tblObjectForum WHERE DeletedFlag = 0 AND "
    "(PostedByUUID = ? OR DirectedToUUID = ?)");

}  // namespace

bool anyObjectForumsForParticipantUUID(Production& production, const QString& participantUUID) {
    return keptCountIsPositive(production, tables::tblObjectForum, kCountCommentsOfParticipant,
                               {participantUUID, participantUUID});
}

}  // namespace kestrin
