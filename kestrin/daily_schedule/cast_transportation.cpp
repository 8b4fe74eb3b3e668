// A cast row's own transport line.

#include "kestrin/daily_schedule/cast_transportation.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/daily_schedule/scheduled_transportation_repository.h"
#include "kestrin/daily_schedule/transportation_line_edits.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/scheduled_actor.h"

namespace kestrin {

// The line is looked up by the scheduled actor's UUID, so a repeated call adds nothing. Day and
// time are taken from the scheduled actor as they stand when the line is added.
ScheduledTransportationPtr addCastTransportation(Production& production,
                                                 const QString& scheduledActorUUID) {
    const auto scheduled = liveRecordForUUID<ScheduledActor>(production, scheduledActorUUID);
    if (!scheduled || entityHasScheduledTransportation(production, scheduledActorUUID)) {
        return nullptr;
    }
    // A missing place or actor is no reason to stop: its side of the description stays empty and
    // the " - " remains. The two-argument arg() fills both markers in one pass, so a title
    // containing "%2" is kept literally.
    const auto place =
        liveRecordForUUID<ReportPickup>(production, scheduled->reportPickupLeaveUUID());
    const auto actor = getRecordForUUID<Actor>(production, scheduled->actorUUID());
    return insertPersonTransportation(
        production, scheduledActorUUID, scheduled->stripBoardDayUUID(),
        scheduled->reportPickupLeaveTime(),
        QStringLiteral("%1 - %2").arg(place ? place->title() : QString(),
                                      actor ? nameForCallSheet(*actor) : QString()));
}

}  // namespace kestrin
