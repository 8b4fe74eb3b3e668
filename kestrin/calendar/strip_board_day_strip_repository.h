// The strips placed on shoot days (tblStripBoardDayStrip): the finders that the schedule, the
// reports and the call sheets read placements with, the single answers, and the three orders of
// placements. Deleting a placement with what hangs on it is strip_board_day_strip_deletion.h.
//
// Every finder adds live placements only, one use each, none twice; none orders its rows.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QString>
#include <vector>

namespace kestrin {

// Every placement of the strip, on any day of any board.
void retainStripBoardDayStripsForStripUUID(Production& production,
                                           RecordList<StripBoardDayStrip>& list,
                                           const QString& stripUUID);
void retainStripBoardDayStripsForStripBoardDayUUID(Production& production,
                                                   RecordList<StripBoardDayStrip>& list,
                                                   const QString& stripBoardDayUUID);
void retainStripBoardDayStripsForStripBoardDayUUIDForStripUUID(Production& production,
                                                               RecordList<StripBoardDayStrip>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& stripUUID);
// Every placement on a day of the board, the day's own DeletedFlag untested.
void retainStripBoardDayStripsForStripBoardUUID(Production& production,
                                                RecordList<StripBoardDayStrip>& list,
                                                const QString& stripBoardUUID);
// The live placements on the board's days and at its head whose strip has no live row.
void retainStripBoardDayStripsWithoutStripForStripBoardUUID(Production& production,
                                                            RecordList<StripBoardDayStrip>& list,
                                                            const QString& stripBoardUUID);
// A live placement's place read as plain values, without its record; the row id finds the
// record (retainStripBoardDayStripForRowID).
struct StripBoardDayStripPlace {
    qint64 rowID = 0;
    QString stripBoardDayUUID;
    qint64 sortOrder = 0;
    qint64 afterEndOfDayBannerFlag = 0;
    QString stripUUID;
};
// The places of the placements retainStripBoardDayStripsForStripBoardUUID finds, in the order it
// reads them, then of those at the board's head (placed on the board's own key). Logs and
// answers the places read so far when a query is refused.
std::vector<StripBoardDayStripPlace> stripBoardDayStripPlacesForStripBoardUUID(
    Production& production, const QString& stripBoardUUID);
// The live placement of that row id.
void retainStripBoardDayStripForRowID(Production& production, RecordList<StripBoardDayStrip>& list,
                                      qint64 rowID);
void retainStripBoardDayStripsBeforeEndOfDayBanner(Production& production,
                                                   RecordList<StripBoardDayStrip>& list,
                                                   const QString& stripBoardDayUUID);
void retainStripBoardDayStripsAfterEndOfDayBanner(Production& production,
                                                  RecordList<StripBoardDayStrip>& list,
                                                  const QString& stripBoardDayUUID);
// The placements on the day with neither a start nor an end time whose live strip stands at the
// location (an empty location: strips without one).
void retainStripBoardDayStripsWithNoTimesSet(Production& production,
                                             RecordList<StripBoardDayStrip>& list,
                                             const QString& stripBoardDayUUID,
                                             const QString& locationUUID);
void retainStripBoardDayStripsForCalendarEventID(Production& production,
                                                 RecordList<StripBoardDayStrip>& list,
                                                 const QString& calendarEventID);
// The placements on the day whose strip needs extras of the type.
void retainStripBoardDayStripsForStripBoardDayUUIDForExtraTypeUUID(
    Production& production, RecordList<StripBoardDayStrip>& list, const QString& stripBoardDayUUID,
    const QString& extraTypeUUID);
// The placements on the day whose live strip has a live character played by the actor.
void retainStripBoardDayStripsForStripBoardDayUUIDForActorUUID(Production& production,
                                                               RecordList<StripBoardDayStrip>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& actorUUID);
// The placements on live days of the board whose strip has the character.
void retainStripBoardDayStripsForCharacterUUIDInStripBoardUUID(Production& production,
                                                               RecordList<StripBoardDayStrip>& list,
                                                               const QString& characterUUID,
                                                               const QString& stripBoardUUID);
// The placements on live days of the board whose strip has a character the actor plays, then
// those on whose day the actor is booked as an extra type that the strip needs.
void retainStripBoardDayStripsForActorUUIDInStripBoardUUID(Production& production,
                                                           RecordList<StripBoardDayStrip>& list,
                                                           const QString& actorUUID,
                                                           const QString& stripBoardUUID);
// The strip's soft-deleted placements as fresh records outside the cache.
void retainDeletedStripBoardDayStripsForStripUUID(Production& production,
                                                  RecordList<StripBoardDayStrip>& list,
                                                  const QString& stripUUID);

// The single answers below are not held for the caller, who gives nothing back.
// The first placement of the strip on the day; none when there is none.
StripBoardDayStripPtr getStripBoardDayStripForStripBoardDayUUIDStripUUID(
    Production& production, const QString& stripBoardDayUUID, const QString& stripUUID);
// The placement on the day of the strip that owns the strip department (the last row read);
// none when that placement is soft-deleted or nothing matches.
StripBoardDayStripPtr getStripBoardDayStripForStripBoardDayUUIDStripDepartmentUUID(
    Production& production, const QString& stripBoardDayUUID, const QString& stripDepartmentUUID);
// The first placement of the strip whose day belongs to a board that is active and approved.
StripBoardDayStripPtr scheduledStripBoardDayStripForStripUUID(Production& production,
                                                              const QString& stripUUID);

bool anyStripBoardDayStripForStripUUID(Production& production, const QString& stripBoardDayUUID,
                                       const QString& stripUUID);
// The highest SortOrder of the day's live placements; 0 for none.
qint64 maxSortOrderForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);

// Takes the other placement's day, strip, sort order and end-of-day side (marked dirty); the key,
// the calendar event and the times stay, so a copy carries no event and no times.
void copyStripBoardDayStrip(StripBoardDayStrip& target, const StripBoardDayStrip& source);

// Orders (-1 the receiver first, +1 the other first, 0 the same).
// By SortOrder; never "same": an equal or greater receiver sorts after.
int sortBySortOrder(const StripBoardDayStrip& receiver, const StripBoardDayStrip& other);
void sortStripBoardDayStripListBySortOrder(RecordList<StripBoardDayStrip>& list);
// By the placed strips' own scheduled start times, untimed strips first; equal texts by
// SortOrder; two texts of the same time are the same.
int sortByScheduledTimeSortOrder(Production& production, const StripBoardDayStrip& receiver,
                                 const StripBoardDayStrip& other);
// Sorts placements so, each strip read once.
void sortStripBoardDayStripsByScheduledTimeSortOrder(Production& production,
                                                     RecordList<StripBoardDayStrip>& list);
// By the days' PhaseDayNumber, then by SortOrder.
int sortByStripBoardDayOrder(Production& production, const StripBoardDayStrip& receiver,
                             const StripBoardDayStrip& other);

}  // namespace kestrin
