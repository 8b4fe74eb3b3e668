/*
 * Sorts, finds, counts and removes the links that cast scheduled actors into the call-time groups
 * of extras. An extra's links are reached in two ways: by the link's own ScheduledExtraUUID
 * column, or by joining through the link's group, which also requires the group to be live. The
 * counts per extra and the lookups of one actor within an extra take the second way. Sorting
 * resolves link to scheduled actor to actor, while the rest works on keys in the database.
 */
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"

#include "kestrin/daily_schedule/scheduled_actor_repository.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/records/scheduled_actor.h"

#include <QHash>

namespace kestrin {

namespace {

const FinderText kActorLinksOfTime(
    "SELECT ScheduledExtraScheduledActorUUID FROM tblScheduledExtraScheduledActor "
    "WHERE ScheduledExtraTimeUUID = ? AND DeletedFlag = 0");
// Relies on the link's own column and never looks at the group, so a live link whose group is
// soft-deleted is still found here, though the joined queries below leave it out.
const FinderText kOfExtraColumn(
    "SELECT ScheduledExtraScheduledActorUUID FROM tblScheduledExtraScheduledActor "
    "WHERE ScheduledExtraUUID = ? AND DeletedFlag = 0");
// The extra is matched on the group's row, not on the link's own ScheduledExtraUUID, and both the
// group and the link must be live.
const FinderText kOfExtraForActor(
    "SELECT tblScheduledExtraScheduledActor.ScheduledExtraScheduledActorUUID "
    "FROM tblScheduledExtraScheduledActor JOIN tblScheduledExtraTime "
    "ON tblScheduledExtraTime.ScheduledExtraTimeUUID = "
    "tblScheduledExtraScheduledActor.ScheduledExtraTimeUUID "
    "WHERE tblScheduledExtraTime.ScheduledExtraUUID = ? AND tblScheduledExtraTime.DeletedFlag = 0 "
    "AND tblScheduledExtraScheduledActor.ScheduledActorUUID = ? "
    "AND tblScheduledExtraScheduledActor.DeletedFlag = 0");
const FinderText kOfActor(
    "SELECT ScheduledExtraScheduledActorUUID FROM tblScheduledExtraScheduledActor "
    "WHERE ScheduledActorUUID = ? AND DeletedFlag = 0");
// There is no join to the groups, so a live link counts whatever the state of its group or extra.
// The delete of a scheduled extra uses this count to decide whether an actor is still cast
// anywhere.
const FinderText kCountOfActor(
    "SELECT COUNT(ScheduledExtraScheduledActorUUID) FROM tblScheduledExtraScheduledActor "
    "WHERE ScheduledActorUUID = ? AND DeletedFlag = 0");
const FinderText kCountOfExtraForActor(
    "SELECT COUNT(tblScheduledExtraScheduledActor.ScheduledExtraScheduledActorUUID) "
    "FROM tblScheduledExtraScheduledActor JOIN tblScheduledExtraTime "
    "ON tblScheduledExtraTime.ScheduledExtraTimeUUID = "
    "tblScheduledExtraScheduledActor.ScheduledExtraTimeUUID "
    "WHERE tblScheduledExtraTime.ScheduledExtraUUID = ? AND tblScheduledExtraTime.DeletedFlag = 0 "
    "AND tblScheduledExtraScheduledActor.ScheduledActorUUID = ? "
    "AND tblScheduledExtraScheduledActor.DeletedFlag = 0");
// Counts link rows, not distinct actors: an actor linked into two live groups of the extra adds 2.
const FinderText kCountCastInExtra(
    "SELECT COUNT(tblScheduledExtraScheduledActor.ScheduledExtraScheduledActorUUID) "
    "FROM tblScheduledExtraScheduledActor JOIN tblScheduledExtraTime "
    "ON tblScheduledExtraTime.ScheduledExtraTimeUUID = "
    "tblScheduledExtraScheduledActor.ScheduledExtraTimeUUID "
    "WHERE tblScheduledExtraTime.ScheduledExtraUUID = ? AND tblScheduledExtraTime.DeletedFlag = 0 "
    "AND tblScheduledExtraScheduledActor.DeletedFlag = 0");
// The inner joins drop a link as soon as its scheduled actor or actor row is missing, and the
// flags drop it when either is deleted. Of five live links, one to a deleted scheduled actor and
// one to an actor whose SAGFlag is 0, three are counted.
const FinderText kCountUnionCastInExtra(
    "SELECT COUNT(tblScheduledExtraScheduledActor.ScheduledExtraScheduledActorUUID) "
    "FROM tblScheduledExtraScheduledActor JOIN tblScheduledExtraTime "
    "ON tblScheduledExtraTime.ScheduledExtraTimeUUID = "
    "tblScheduledExtraScheduledActor.ScheduledExtraTimeUUID "
    "JOIN tblScheduledActor ON tblScheduledActor.ScheduledActorUUID = "
    "tblScheduledExtraScheduledActor.ScheduledActorUUID "
    "JOIN tblActor ON tblActor.ActorUUID = tblScheduledActor.ActorUUID "
    "WHERE tblScheduledExtraTime.ScheduledExtraUUID = ? AND tblScheduledExtraTime.DeletedFlag = 0 "
    "AND tblScheduledExtraScheduledActor.DeletedFlag = 0 AND tblScheduledActor.DeletedFlag = 0 "
    "AND tblActor.DeletedFlag = 0 AND tblActor.SAGFlag = 1");
const FinderText kCountOfGroup(
    "SELECT COUNT(ScheduledExtraScheduledActorUUID) FROM tblScheduledExtraScheduledActor "
    "WHERE ScheduledExtraTimeUUID = ? AND DeletedFlag = 0");

// The actor behind a link, through its scheduled actor; none when either is missing.
ActorPtr actorOfLink(Production& production, const ScheduledExtraScheduledActor& link) {
    const auto scheduledActor =
        liveRecordForUUID<ScheduledActor>(production, link.scheduledActorUUID());
    // A missing scheduled actor ends the lookup here, since there is no actor key to follow;
    // callers get null in both cases and must be ready for it.
    return scheduledActor ? liveRecordForUUID<Actor>(production, scheduledActor->actorUUID())
                          : nullptr;
}

}  // namespace

int sortByActorFullName(Production& production, const ScheduledExtraScheduledActor& receiver,
                        const ScheduledExtraScheduledActor& other) {
    // The temporary pointers returned by actorOfLink live until the end of the full expression, so
    // the raw pointers stay valid during the comparison. Either may be null. Each call looks up
    // both sides anew, which is why the list sort below keeps its own table instead of calling
    // this.
    return compareFoundActors(actorOfLink(production, receiver).get(),
                              actorOfLink(production, other).get());
}

void sortScheduledExtraScheduledActorsByActorFullName(
    Production& production, RecordList<ScheduledExtraScheduledActor>& list) {
    // Maps a scheduled actor's key to its actor and keeps those actors alive through the sort. A
    // null is stored as well, for links that lead to no actor.
    QHash<QString, ActorPtr> actors;
    const ReadSnapshot reading(production.database());
    // The links' scheduled actors and their actors, read in one query each and held while each
    // link finds its own.
    RetainedRecords<ScheduledActor> scheduledActors(production);
    retainRecordsForKeys(production, scheduledActors.list(),
                         distinctKeysOf(list, &ScheduledExtraScheduledActor::scheduledActorUUID));
    RetainedRecords<Actor> heldActors(production);
    // This has to follow the read of the scheduled actors, because the actor keys are taken from
    // those records.
    retainRecordsForKeys(production, heldActors.list(),
                         distinctKeysOf(scheduledActors.list(), &ScheduledActor::actorUUID));
    for (const auto& link : list) {
        // Asking contains, rather than testing the value for null, means that a key without an
        // actor isn't looked up again. Links to scheduled actors A, B and A make two lookups.
        if (!actors.contains(link->scheduledActorUUID())) {
            actors.insert(link->scheduledActorUUID(), actorOfLink(production, *link));
        }
    }
    mergeSort(list, [&actors](const ScheduledExtraScheduledActorPtr& later,
                              const ScheduledExtraScheduledActorPtr& earlier) {
        // Only a strictly smaller name gives true. For equal names, or two links without an actor,
        // the answer is false, so the later link isn't put ahead of the earlier one.
        return compareFoundActors(actors.value(later->scheduledActorUUID()).get(),
                                  actors.value(earlier->scheduledActorUUID()).get()) < 0;
    });
}

void retainScheduledExtraScheduledActorsForScheduledExtraUUID(
    Production& production, RecordList<ScheduledExtraScheduledActor>& list,
    const QString& scheduledExtraUUID) {
    retainRecords(production, list, Query(kOfExtraColumn, {scheduledExtraUUID}));
}

void retainScheduledExtraScheduledActorsForScheduledExtraUUIDForScheduledActorUUID(
    Production& production, RecordList<ScheduledExtraScheduledActor>& list,
    const QString& scheduledExtraUUID, const QString& scheduledActorUUID) {
    retainRecords(production, list,
                  Query(kOfExtraForActor, {scheduledExtraUUID, scheduledActorUUID}));
}

bool anyScheduledExtraScheduledActorsForScheduledActorUUID(Production& production,
                                                           const QString& scheduledActorUUID) {
    // A query that yields no value is read as a count of zero, so the answer is then false; the
    // other counts here treat it the same way.
    return integerForQuery(production, kCountOfActor, {scheduledActorUUID}).value_or(0) > 0;
}

bool scheduledExtraScheduledActorExistsForScheduledExtraUUIDForScheduledActorUUID(
    Production& production, const QString& scheduledExtraUUID, const QString& scheduledActorUUID) {
    // The extra's key is bound first and the actor's second, in the order of the question marks;
    // both are strings, so a swap would compile and match the wrong columns.
    return integerForQuery(production, kCountOfExtraForActor,
                           {scheduledExtraUUID, scheduledActorUUID})
               .value_or(0) > 0;
}

qint64 totalActorsCastForScheduledExtraUUID(Production& production,
                                            const QString& scheduledExtraUUID) {
    return integerForQuery(production, kCountCastInExtra, {scheduledExtraUUID}).value_or(0);
}

qint64 totalSAGActorsCastForScheduledExtraUUID(Production& production,
                                               const QString& scheduledExtraUUID) {
    // Every link counted here also meets the conditions of the total above, so on the same data
    // this number can't exceed that one.
    return integerForQuery(production, kCountUnionCastInExtra, {scheduledExtraUUID}).value_or(0);
}

qint64 numberOfScheduledActorsForScheduledExtraTimeUUID(Production& production,
                                                        const QString& scheduledExtraTimeUUID) {
    // Tests the link's group key and flag only, so the number doesn't depend on whether the group
    // itself is live.
    return integerForQuery(production, kCountOfGroup, {scheduledExtraTimeUUID}).value_or(0);
}

bool deleteScheduledExtraScheduledActorForScheduledActorUUID(Production& production,
                                                             const QString& scheduledActorUUID) {
    CascadeTransaction cascade(production, QString(), "the removal of an actor's extra links");
    cascade.deleteRetained<ScheduledExtraScheduledActor>(
        [&](RecordList<ScheduledExtraScheduledActor>& list) {
            // Matches by scheduled actor alone, so links in every extra go, while the scheduled
            // actor and the groups stay.
            retainRecords(production, list, Query(kOfActor, {scheduledActorUUID}));
        });
    return cascade.commit();
}

void retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID(
    Production& production, RecordList<ScheduledExtraScheduledActor>& list,
    const QString& scheduledExtraTimeUUID) {
    retainRecordsFromRows(production, list, kActorLinksOfTime, {scheduledExtraTimeUUID});
}

}  // namespace kestrin
