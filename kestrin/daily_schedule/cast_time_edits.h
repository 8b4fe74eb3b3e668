// The edits of a shoot day's cast times, each one unit of work on the day's records: a typed
// entry on one actor, carried down the cast list to the later actors that held the old value; a
// ready type or the rehearsal box; and the whole cast following a change of the day's calls or
// rehearsal time, whichever rows a window shows.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/daily_schedule/actor_time_chain.h"

#include <QString>

namespace kestrin {

enum class CastTimeEdit {
    Stored,     // written and announced
    Unchanged,  // the value was stored already: nothing written
    NotFound,   // no live cast row of that key on a live day
    Failed,     // a write failed: the unit rolled back
};

// Stores the entry on the scheduled actor. A changed value is also given, through the same
// setter, to each cast actor listed below it in cast order whose field held the actor's old
// value; rows above, and rows that held another value, keep theirs.
CastTimeEdit enterCastTime(Production& production, const QString& scheduledActorUUID,
                           const ActorTimeEntry& entry);
// A ready type chosen for the scheduled actor.
CastTimeEdit setCastReadyTimeType(Production& production, const QString& scheduledActorUUID,
                                  qint64 code);
// The scheduled actor starts or stops rehearsing.
CastTimeEdit setCastRehearsing(Production& production, const QString& scheduledActorUUID,
                               bool rehearsing);

// The report/pick-up point of the scheduled actor ("" for none).
CastTimeEdit setCastReportPickup(Production& production, const QString& scheduledActorUUID,
                                 const QString& reportPickupUUID);

// Links the dragged cast rows to the target's actor: each takes ready type 4, the target's
// ActorUUID and the target's fifteen chain values. Every live cast row is linked, of the target's
// day or another; a key that names none is refused and counted in `refused`. The target itself
// stays as it is.
CastTimeEdit linkCastToScheduledActor(Production& production, const QString& targetUUID,
                                      const QStringList& draggedUUIDs, int* refused = nullptr);

// After the day's crew or shooting call changed: each cast actor timed from that call whose
// ready time no longer follows it takes its chain from the call again.
CastTimeEdit followDayCallTimes(Production& production, const QString& stripBoardDayUUID);
// After the day's rehearsal time was stored: each rehearsing actor whose rehearsal time differs
// takes the day's (a cleared one clears theirs), carried down as a typed rehearsal time is.
CastTimeEdit followDayRehearsalTime(Production& production, const QString& stripBoardDayUUID);

}  // namespace kestrin
