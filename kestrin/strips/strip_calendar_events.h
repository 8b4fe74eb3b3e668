// Strips placed on shoot days as events of the user's calendar (an EventStore): placing a strip
// on a day with its crew and an event, one event per placement, or one all-day event shared by the
// untimed placements of a day at one location. A placement holds its event's identifier in
// CalendarAppID; placements sharing an event hold the same one.
//
// Governed by the production settings KQSyncToDosToCalendar and TRCombineToDoCalendarEvents; any
// value but "Y" is off here. Identifiers are stored only once the store has saved the event.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/event_store.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace kestrin {

// What became of an event write: saved, or the reason it was not.
using CalendarWriteDone = std::function<void(bool saved, const QString& error)>;

struct PlacementEventTimes {
    QDateTime start;
    QDateTime end;
    bool allDay = false;
};

// The event times of a placement on its day's date: all-day without a FromTime (ending on its
// start), else from FromTime to ToTime (23:59 without one). An end earlier than the start falls on
// the next day (an overnight placement). None when the day has no date.
std::optional<PlacementEventTimes> eventTimesForStripBoardDayStrip(
    Production& production, const StripBoardDayStrip& placement);
// Title "<production>: <strip>", the location with its address when the strip has one, and as
// notes the strip's description followed, per strip department with crew on any board, by a line
// of the crew's names joined by ",".
void setEventTextsForStripBoardDayStrip(Production& production, CalendarEvent& event,
                                        const StripBoardDayStrip& placement);
// An event's title: the production's title, ": " and the text.
QString productionAnd(Production& production, const QString& text);
// The crew lines of event notes: for each strip department of the strip with crew on any board,
// "\n" and the crew's names in title and name order, joined by the separator.
QString crewLinesForStripUUID(Production& production, const QString& stripUUID,
                              const QString& separator = QStringLiteral(","));

// Places the strip at the end of the day with its department crew for the board (unit members
// marked for every strip who have no crew row there yet), in one transaction, and, when calendar
// sync is on, gives it an event (joining an all-day event of the same calendar at the same
// location when combining is on). The caller's hold on the strip is handed over: it is released
// once when it is placed. A strip already on the day, or a write that fails, changes nothing and
// releases nothing. Gives whether the strip was placed. `context` and `done` as for
// createEventOnCalendarForJustStripBoardDayStrip.
bool addStripToStripBoardDayUUIDToEKCalendar(Production& production, EventStore& eventStore,
                                             const StripPtr& strip,
                                             const QString& stripBoardDayUUID,
                                             const std::optional<EventCalendar>& calendar,
                                             QObject* context, CalendarWriteDone done = {});
// Without authorized access does nothing. Otherwise asks for access and, in the answer (on the
// context's thread, not at all once the context is gone), writes one event for the placement into
// the calendar, or the store's default calendar when none is given, stores its identifier, saves
// the placement and emits refreshStrips on the main thread. A missing calendar, a day
// without a date or a refused save stores nothing, is logged and reaches `done` as a failure.
void createEventOnCalendarForJustStripBoardDayStrip(Production& production, EventStore& eventStore,
                                                    const std::optional<EventCalendar>& calendar,
                                                    const StripBoardDayStripPtr& placement,
                                                    QObject* context, CalendarWriteDone done = {});
// One new all-day event on the first placement's day for all of them (sorted by SortOrder in the
// list), its identifier stored in each once saved. Gives whether it was saved; nothing without
// authorized access.
bool addCombinedEventForStripBoardDayStripsToEKCalendar(
    Production& production, EventStore& eventStore, RecordList<StripBoardDayStrip>& placements,
    const std::optional<EventCalendar>& calendar, QString* error = nullptr);
// Sets the title, location and notes of a combined event for the placements (the first one's
// strip, before sorting, decides title and location) and sorts the list by SortOrder. No dates,
// no calendar, nothing saved. The list must not be empty.
void updateCombinedEventForStripBoardDayStrips(Production& production, CalendarEvent& event,
                                               RecordList<StripBoardDayStrip>& placements);

}  // namespace kestrin
