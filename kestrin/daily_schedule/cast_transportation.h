// A cast row's own transport line, added from the row: on the scheduled actor's day, at its
// report/pick-up time, described as "<report/pick-up place> - <call-sheet name>". One unit of work.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/scheduled_transportation.h"

#include <QString>

namespace kestrin {

// The new line, which joins the cache with one use for the caller; none when the scheduled actor
// is not live, already has a line, or the write failed.
ScheduledTransportationPtr addCastTransportation(Production& production,
                                                 const QString& scheduledActorUUID);

}  // namespace kestrin
