// Actors cast as extras (ScheduledExtraScheduledActor): the link of a type-2 scheduled actor into a
// call-time group of a scheduled extra. Their order by actor name, the finders by group, extra and
// actor, the counts the call sheet prints, and the removal of a scheduled actor's links.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_extra_scheduled_actor.h"

#include <QString>

namespace kestrin {

// By the names of the links' scheduled actors' actors (last, then first, ignoring case); links
// whose scheduled actor or actor is missing come last, equal among themselves.
int sortByActorFullName(Production& production, const ScheduledExtraScheduledActor& receiver,
                        const ScheduledExtraScheduledActor& other);
// Sorts by sortByActorFullName, each actor looked up once.
void sortScheduledExtraScheduledActorsByActorFullName(
    Production& production, RecordList<ScheduledExtraScheduledActor>& list);

// Finders add live links, one use each, in row order.
// The links whose own ScheduledExtraUUID column holds the key.
void retainScheduledExtraScheduledActorsForScheduledExtraUUID(
    Production& production, RecordList<ScheduledExtraScheduledActor>& list,
    const QString& scheduledExtraUUID);
// The scheduled actor's links into live call-time groups of the scheduled extra.
void retainScheduledExtraScheduledActorsForScheduledExtraUUIDForScheduledActorUUID(
    Production& production, RecordList<ScheduledExtraScheduledActor>& list,
    const QString& scheduledExtraUUID, const QString& scheduledActorUUID);

// Whether the scheduled actor has a live link, whatever its group.
bool anyScheduledExtraScheduledActorsForScheduledActorUUID(Production& production,
                                                           const QString& scheduledActorUUID);
// Whether the scheduled actor has a live link in a live group of the scheduled extra.
bool scheduledExtraScheduledActorExistsForScheduledExtraUUIDForScheduledActorUUID(
    Production& production, const QString& scheduledExtraUUID, const QString& scheduledActorUUID);
// The live links in live groups of the scheduled extra (an actor cast twice counts twice).
qint64 totalActorsCastForScheduledExtraUUID(Production& production,
                                            const QString& scheduledExtraUUID);
// Those whose scheduled actor is live and whose actor is live and a union member (SAGFlag 1).
qint64 totalSAGActorsCastForScheduledExtraUUID(Production& production,
                                               const QString& scheduledExtraUUID);
// The group's live links.
qint64 numberOfScheduledActorsForScheduledExtraTimeUUID(Production& production,
                                                        const QString& scheduledExtraTimeUUID);

// Soft-deletes the scheduled actor's live links with the empty delete group, all or none; they
// leave the cache. Gives whether they were written.
bool deleteScheduledExtraScheduledActorForScheduledActorUUID(Production& production,
                                                             const QString& scheduledActorUUID);

void retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID(
    Production& production, RecordList<ScheduledExtraScheduledActor>& list,
    const QString& scheduledExtraTimeUUID);

}  // namespace kestrin
