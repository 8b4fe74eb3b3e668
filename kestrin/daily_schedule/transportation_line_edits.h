// The edits of a shoot day's transport line (ScheduledTransportation) made in its row on the
// call sheet: one field stored, a new transportation type added for the line, and a crew member's
// own line added from the crew pane. Each is one unit of work; nothing is written for a line that
// is not live.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/scheduled_transportation.h"
#include "kestrin/records/transportation_type.h"

#include <QString>

namespace kestrin {

enum class TransportationLineField { Type, Time, Description, Notes };

enum class TransportationLineEdit {
    Stored,     // written
    Unchanged,  // the line held the value already: nothing written
    NotFound,   // no live line (or, for a type, no live type) of the key
    Failed,     // a write failed: the unit rolled back and the line is as the file holds it
};

// Stores one field of the line: the key of a live transportation type, a time "HH:mm:ss" (a line
// always keeps a time, so an empty one is refused as NotFound), or a text.
TransportationLineEdit setTransportationLineField(Production& production,
                                                  const QString& scheduledTransportationUUID,
                                                  TransportationLineField field,
                                                  const QString& value);

// A new type titled `title` after the last live one (SortOrder one above the highest, 1 for the
// first), which the line takes. The type joins the production's cache with one use for the
// caller; none when the line is not live or a write failed.
TransportationTypePtr addTransportationTypeForLine(Production& production,
                                                   const QString& scheduledTransportationUUID,
                                                   const QString& title);

// A person's new line on the day (EntityUUID their scheduled actor or crew assignment), at the
// time given ("HH:mm:ss" or ""), inserted in a unit of its own; it joins the cache with one use
// for the caller. None when the write failed.
ScheduledTransportationPtr insertPersonTransportation(Production& production,
                                                      const QString& entityUUID,
                                                      const QString& stripBoardDayUUID,
                                                      const QString& time,
                                                      const QString& description);

// A crew member's own line on the day of their assignment, described "PU - <full name>"; it joins
// the cache with one use for the caller. None when the assignment or its day's call is not live.
ScheduledTransportationPtr addCrewMemberTransportation(
    Production& production, const QString& scheduledDepartmentParticipantUUID);

}  // namespace kestrin
