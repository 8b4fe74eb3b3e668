/*
 * Adds and soft-deletes general transport lines of a shoot day, each call in a unit of work of its
 * own.
 */
#include "kestrin/daily_schedule/day_transportation_edits.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

QString addGeneralTransportation(Production& production, const QString& stripBoardDayUUID,
                                 const QString& time) {
    auto line = std::make_shared<ScheduledTransportation>();
    line->setStripBoardDayUUID(stripBoardDayUUID);
    line->setTime(time);
    const bool written =
        inUnitOfItsOwn(production, [&](UnitOfWork& work) { return work.insert(line); });
    // The key is handed out only when the unit succeeded, so a caller can take an empty result as
    // nothing added.
    return written ? line->scheduledTransportationUUID() : QString();
}

bool deleteGeneralTransportation(Production& production, const ScheduledTransportationPtr& line) {
    return inUnitOfItsOwn(production,
                          [&](UnitOfWork& work) { return work.softDelete(line, QString()); });
}

}  // namespace kestrin
