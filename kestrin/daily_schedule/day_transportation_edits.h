// The transportation pane's own writes of a shoot day's general transport lines (those of no
// person): a new line at a time, and a line deleted. Each is a unit of work of its own; the pane
// reads the day's lines again after an insert. The edits of a line's fields are
// transportation_line_edits.h's.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/scheduled_transportation.h"

#include <QString>

namespace kestrin {

// A new line of the day at `time` ("HH:mm:ss"); it joins no cache. The new line's key, "" when the
// insert failed.
QString addGeneralTransportation(Production& production, const QString& stripBoardDayUUID,
                                 const QString& time);
// Soft-deletes the line under the empty delete group; false, the line live as before, when the
// write failed.
bool deleteGeneralTransportation(Production& production, const ScheduledTransportationPtr& line);

}  // namespace kestrin
