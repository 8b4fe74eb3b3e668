// Transport lines of shoot days (ScheduledTransportation): a general line of the day, or the line
// of one person on it (a scheduled actor or a crew assignment, by EntityUUID). Their order by
// time within the shooting day and their finders.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_transportation.h"

#include <QString>

namespace kestrin {

// By Time as a time of day, the earlier first (compareTimesOfDay); lines without a readable time
// last, equal among themselves.
int sortByTime(const ScheduledTransportation& receiver, const ScheduledTransportation& other);
// Sorts a list by sortByTime, stably.
void sortScheduledTransportationsByTime(Production& production,
                                        RecordList<ScheduledTransportation>& list);

// The first live line of the person on any day, one use held for the caller (given back with
// releaseRecords); none when there is none. Further lines are not retained.
ScheduledTransportationPtr retainScheduledTransportationForEntityUUID(Production& production,
                                                                      const QString& entityUUID);
// The live lines of the day's live cast and extra rows (their EntityUUID a scheduled actor of the
// day), one use each, unordered: one read for a whole day's cast.
void retainCastScheduledTransportationsForStripBoardDayUUID(
    Production& production, RecordList<ScheduledTransportation>& list,
    const QString& stripBoardDayUUID);
// Whether the person has a live line; holds nothing.
bool entityHasScheduledTransportation(Production& production, const QString& entityUUID);
// The day's live general lines (no EntityUUID), one use each, in row order.
void retainGeneralScheduledTransporationsForStripBoardDayUUID(
    Production& production, RecordList<ScheduledTransportation>& list,
    const QString& stripBoardDayUUID);
// The day's live lines, general ones and those of people still on the day: a person's line only
// while its scheduled actor or crew assignment is live (the line itself stays). Listing every
// live line would print the call sheet with a car for someone no longer called that day.
void retainAllScheduledTransportationsForStripBoardDayUUID(
    Production& production, RecordList<ScheduledTransportation>& list,
    const QString& stripBoardDayUUID);

}  // namespace kestrin
