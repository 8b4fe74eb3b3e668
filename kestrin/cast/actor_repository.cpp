/*
 * Finds actors with fixed SQL that yields their keys, which retainRecords turns into records in
 * the caller's list. The finders differ only in query and bound values, so a change of meaning
 * belongs in the SQL text, with the placeholders kept in the order in which the values are passed.
 * The remaining functions answer directly from counts, key texts or names and fill no list for the
 * caller.
 */
#include "kestrin/cast/actor_repository.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// The test for an empty key leaves out uncast characters, and DISTINCT gives an actor with several
// roles once.
const FinderText kInCast(
    "SELECT DISTINCT ActorUUID FROM tblCharacter WHERE ActorUUID <> '' AND DeletedFlag = 0");
const FinderText kOfType("SELECT ActorUUID FROM tblActor WHERE ActorType = ?");
const FinderText kForOnlineUser("SELECT ActorUUID FROM tblActor WHERE TarvoSystemUserUUID = ?");
const FinderText kRecurringActors("SELECT ActorUUID FROM tblActor WHERE RecurringFlag = 1");
// The literals in the status queries must stay in step with the constants in actor_record.h: 1 is
// kPendingInvite, 2 kInvited, 5 kPendingReInvite and 99 kAccepted.
const FinderText kUninvited(
    "SELECT ActorUUID FROM tblActor WHERE DataSharingStatus = 1 OR DataSharingStatus = 5 ");
const FinderText kUninvitedOrUnaccepted(
    "SELECT ActorUUID FROM tblActor WHERE DataSharingStatus IN (1,2,5)");
const FinderText kActorInvitedNotAccepted(
    "SELECT ActorUUID FROM tblActor WHERE DataSharingStatus = 2");
// The query reaches the board through the day, hence the join; day and booking must both be live.
// DISTINCT folds an actor booked on three days of the board into one key.
const FinderText kBookedOnBoard(
    "SELECT DISTINCT a.ActorUUID FROM tblStripBoardDayExtraTypeActor a "
    "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = a.StripBoardDayUUID "
    "WHERE a.ExtraTypeUUID = ? AND d.StripBoardUUID = ? AND d.DeletedFlag = 0 AND "
    "a.DeletedFlag = 0");
const FinderText kOnCallSheet(
    "SELECT DISTINCT ActorUUID FROM tblScheduledActor WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kCharactersOfActor(
    "SELECT COUNT(CharacterUUID) FROM tblCharacter WHERE ActorUUID = ? AND DeletedFlag = 0");
const FinderText kBookingsOfActor(
    "SELECT COUNT(StripBoardDayExtraTypeActorUUID) FROM tblStripBoardDayExtraTypeActor WHERE "
    "ActorUUID = ? AND DeletedFlag = 0");
// Tests DeletedFlag itself, as its keys go straight into a text and no actor record is loaded on
// the way.
const FinderText kAcceptedNotSharing(
    "SELECT ActorUUID FROM tblActor WHERE DataSharingStatus = 99 AND DeletedFlag = 0");

}  // namespace

void retainActorsInCast(Production& production, RecordList<Actor>& list) {
    retainRecords(production, list, Query(kInCast));
}

void retainActorsOfType(Production& production, RecordList<Actor>& list, qint64 actorType) {
    retainRecords(production, list, Query(kOfType, {actorType}));
}

void retainActorsForTarvoSystemUserUUID(Production& production, RecordList<Actor>& list,
                                        const QString& tarvoSystemUserUUID) {
    retainRecords(production, list, Query(kForOnlineUser, {tarvoSystemUserUUID}));
}

void retainRecurringActors(Production& production, RecordList<Actor>& list) {
    retainRecords(production, list, Query(kRecurringActors));
}

void retainUninvitedActorsIncludeUnAccepted(Production& production, RecordList<Actor>& list,
                                            bool includeUnAccepted) {
    retainRecords(production, list, Query(includeUnAccepted ? kUninvitedOrUnaccepted : kUninvited));
}

void retainInvitedNotAcceptedActors(Production& production, RecordList<Actor>& list) {
    retainRecords(production, list, Query(kActorInvitedNotAccepted));
}

void retainActorsForExtraTypeUUIDForStripBoardUUID(Production& production, RecordList<Actor>& list,
                                                   const QString& extraTypeUUID,
                                                   const QString& stripBoardUUID) {
    retainRecords(production, list, Query(kBookedOnBoard, {extraTypeUUID, stripBoardUUID}));
}

void retainActorsScheduledForCallSheetForStripBoardDayUUID(Production& production,
                                                           RecordList<Actor>& list,
                                                           const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kOnCallSheet, {stripBoardDayUUID}));
}

// The bookings are counted only when the first count has not already answered yes.
bool actorInUseForActorUUID(Production& production, const QString& actorUUID) {
    return countIsPositiveOrInUse(production, kCharactersOfActor, {actorUUID}) ||
           countIsPositiveOrInUse(production, kBookingsOfActor, {actorUUID});
}

QString acceptedButNotSharingActorUUIDs(Production& production) {
    const std::optional<QStringList> keys = textsForQuery(production, kAcceptedNotSharing, {});
    // The last key gets its bar too: keys A and B give "A|B|". A failed query has no value and is
    // read as an empty list.
    QString text;
    for (const QString& key : keys.value_or(QStringList())) {
        text += key + u'|';
    }
    return text;
}

ActorPtr actorWithName(Production& production, const QString& name) {
    RetainedRecords<Actor> actors(production);
    actors.retainAll();
    // The name is compared in the form fullName builds from two fields, so all actors are loaded
    // and tested one by one, case included. An empty name matches the first actor with neither
    // name set.
    for (const auto& actor : actors) {
        if (fullName(*actor) == name) {
            return actor;
        }
    }
    return nullptr;
}

QString actorName(const Character& character) {
    Production* production = character.production();
    if (!production || character.actorUUID().isEmpty()) {
        return QString();
    }
    const auto actor = getRecordForUUID<Actor>(*production, character.actorUUID());
    return actor ? fullName(*actor) : QString();
}

}  // namespace kestrin
