// A cast row's own transport line.

#include "kestrin/daily_schedule/cast_transportation.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/daily_schedule/scheduled_transportation_repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/scheduled_actor.h"

namespace kestrin {

ScheduledTransportationPtr addCastTransportation(Production& production,
                                                 const QString& scheduledActorUUID) {
    const auto scheduled = liveRecordForUUID<ScheduledActor>(production, scheduledActorUUID);
    if (!scheduled || entityHasScheduledTransportation(production, scheduledActorUUID)) {
        return nullptr;
    }
    const auto place =
        liveRecordForUUID<ReportPickup>(production, scheduled->reportPickupLeaveUUID());
    const auto actor = getRecordForUUID<Actor>(production, scheduled->actorUUID());
    auto line = std::make_shared<ScheduledTransportation>();
    line->setEntityUUID(scheduledActorUUID);
    line->setStripBoardDayUUID(scheduled->stripBoardDayUUID());
    line->setTime(scheduled->reportPickupLeaveTime());
    line->setDescription(QStringLiteral("%1 - %2").arg(
        place ? place->title() : QString(), actor ? nameForCallSheet(*actor) : QString()));
    UnitOfWork work(production);
    if (!work.insert(line) || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    addInsertedRecord(production, line);
    return line;
}

}  // namespace kestrin
