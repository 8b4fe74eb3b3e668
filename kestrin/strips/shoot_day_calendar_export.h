// The strips placed on shoot days in the user's calendar (through an EventStore): one event per
// placement, one all-day event for the untimed strips of a day at one location, rewriting and
// removing a placement's event, and the removal or rewrite of a placement's event when the
// placement is deleted. The event times and texts of a placement and the combined event's texts
// are the strips' calendar events'.
//
// Identifiers are stored in a placement's CalendarAppID only once the store saved the event; a
// save or removal that fails is logged. Operations that ask for access do their work in the
// answer, on the context's thread (none: before the call returns); the others run at once. All of
// them on the thread that owns the production.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/platform/event_store.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QObject>
#include <QString>
#include <optional>

namespace kestrin {

// Title, location, notes, start, end and all-day flag of a placement's own event: with combining
// "Y" an untimed placement is titled by its strip's location (or by the strip without one); any
// other by its strip. Sets no calendar and saves nothing.
void setValuesForEKEventFromStripBoardDayStrip(Production& production, CalendarEvent& event,
                                               const StripBoardDayStrip& placement);

// With authorized access: one all-day event on the day's date in exactly the given calendar for the
// day's placements whose strip stands at the location (empty: strips without one) and has no
// scheduled time of its own, its identifier stored in each. Nothing when no placement qualifies.
// Gives whether an event was saved.
bool addEKEventForStripBoardDayAtLocationUUIDToCalendar(
    Production& production, EventStore& eventStore, const StripBoardDay& day,
    const QString& locationUUID, const std::optional<EventCalendar>& calendar);

// With authorized access, asks for access and in the answer writes a new event for the placement
// into the calendar (the store's default one when none is given) and stores its identifier.
void addStripBoardDayStripToCalendarForStripBoardDayStripToEKCalendar(
    Production& production, EventStore& eventStore, const StripBoardDayStripPtr& placement,
    const std::optional<EventCalendar>& calendar, QObject* context = nullptr);
// With authorized access, rewrites the placement's existing event from the placement. Gives
// whether it was saved.
bool updateStripBoardDayStripInCalendar(Production& production, EventStore& eventStore,
                                        const StripBoardDayStrip& placement);
// With authorized access, asks for access and in the answer removes the placement's event; its
// CalendarAppID stays.
void removeStripBoardDayStripFromCalendar(EventStore& eventStore,
                                          const StripBoardDayStrip& placement,
                                          QObject* context = nullptr);
// Outside a delete: nothing when calendar sync is "N" and the placement has no event; otherwise,
// with combining "Y" (and authorized access), the event is removed and the combined event of the
// placement's day and location written again in the removed event's calendar (none is written
// without one); else the event is removed. An event made while sync was on goes even after it was
// switched off.
void deleteCalendarEventForStripBoardDayStrip(Production& production, EventStore& eventStore,
                                              const StripBoardDayStrip& placement);
// Whether access is authorized and at least two of the store's calendars can be written.
bool moreThanOneEventCalendar(const EventStore& eventStore);

// The calendar step of a placement's delete (the placement is soft-deleted and out of the cache
// already): nothing when its event is gone; a timed placement's event, or any when combining is
// "N", is removed; an untimed one's combined event is rewritten for the untimed placements of the
// day at the strip's location that still share it, or removed when none does.
void removeCalendarEventOfDeletedStripBoardDayStrip(Production& production, EventStore& eventStore,
                                                    const StripBoardDayStrip& placement,
                                                    const StripPtr& strip);

}  // namespace kestrin
