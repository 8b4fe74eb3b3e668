#include "kestrin/strips/shoot_day_calendar_export.h"

#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/location.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_calendar_events.h"

namespace kestrin {

namespace {

QString setting(Production& production, const char* key) {
    return settingValueForKey(production, QString::fromLatin1(key));
}

bool isAuthorized(const EventStore& eventStore) {
    return eventStore.authorizationStatus() == EventAuthorizationStatus::Authorized;
}

// Logs a store's refusal; gives whether it was done.
bool logged(bool done, const QString& error) {
    if (!done) {
        qCWarning(lcKestrin).noquote() << QStringLiteral("Error: %1").arg(error);
    }
    return done;
}

bool saveEvent(EventStore& eventStore, CalendarEvent& event) {
    QString error;
    return logged(eventStore.saveEvent(event, &error), error);
}

void removeEvent(EventStore& eventStore, const QString& identifier) {
    QString error;
    logged(eventStore.removeEvent(identifier, &error), error);
}

LocationPtr locationFor(Production& production, const QString& locationUUID) {
    return getRecordForUUID<Location>(production, locationUUID);
}

QString titleAndDescription(const Strip& strip) {
    return strip.description().isEmpty()
               ? strip.title()
               : QStringLiteral("%1\n%2").arg(strip.title(), strip.description());
}

// Writes the placement's event in the calendar and stores its identifier: the work of an access
// answer.
void writeEvent(Production& production, EventStore& eventStore, StripBoardDayStrip& placement,
                const std::optional<EventCalendar>& calendar) {
    CalendarEvent event;
    setValuesForEKEventFromStripBoardDayStrip(production, event, placement);
    const auto target = calendar ? calendar : eventStore.defaultCalendarForNewEvents();
    if (!target) {
        logged(false, QStringLiteral("No calendar to write \"%1\" to").arg(event.title));
        return;
    }
    event.calendarIdentifier = target->identifier;
    if (saveEvent(eventStore, event)) {
        placement.setCalendarAppID(event.identifier);
        logged(placement.save(),
               QStringLiteral("The event of \"%1\" was not noted on its strip").arg(event.title));
    }
}

}  // namespace

void setValuesForEKEventFromStripBoardDayStrip(Production& production, CalendarEvent& event,
                                               const StripBoardDayStrip& placement) {
    const auto strip = getRecordForUUID<Strip>(production, placement.stripUUID());
    if (strip && setting(production, TRCombineToDoCalendarEvents) == QLatin1String("Y") &&
        placement.fromTime().isEmpty()) {
        if (const auto location = locationFor(production, strip->locationUUID())) {
            event.title = productionAnd(production, location->locationName());
            event.location = locationWithAddress(*location);
            event.notes = titleAndDescription(*strip);
        } else {
            event.title = productionAnd(production, strip->title());
            event.notes = strip->description();
        }
        event.notes += crewLinesForStripUUID(production, strip->stripUUID());
    } else {
        setEventTextsForStripBoardDayStrip(production, event, placement);
    }
    if (const auto times = eventTimesForStripBoardDayStrip(production, placement)) {
        event.startDate = times->start;
        event.endDate = times->end;
        event.allDay = times->allDay;
    }
}

bool addEKEventForStripBoardDayAtLocationUUIDToCalendar(
    Production& production, EventStore& eventStore, const StripBoardDay& day,
    const QString& locationUUID, const std::optional<EventCalendar>& calendar) {
    if (!isAuthorized(eventStore)) {
        return false;
    }
    const auto location = locationFor(production, locationUUID);
    RetainedRecords<StripBoardDayStrip> placements(production);
    retainStripBoardDayStripsForStripBoardDayUUID(production, placements.list(),
                                                  day.stripBoardDayUUID());
    sortStripBoardDayStripListBySortOrder(placements.list());
    struct Entry {
        StripBoardDayStripPtr placement;
        StripPtr strip;
    };
    std::vector<Entry> qualifying;
    for (const auto& placement : placements) {
        const auto strip = getRecordForUUID<Strip>(production, placement->stripUUID());
        if (strip && strip->locationUUID() == locationUUID && strip->scheduledTime().isEmpty()) {
            qualifying.push_back({placement, strip});
        }
    }
    if (qualifying.empty()) {
        return false;
    }

    CalendarEvent event;
    if (location) {
        event.location = oneLineAddressOnly(*location);
    }
    const QDate date = dateForStripBoardDayUUID(production, day.stripBoardDayUUID());
    event.startDate = date.startOfDay();
    event.endDate = event.startDate;
    event.allDay = true;
    if (!calendar) {
        logged(false, QStringLiteral("No calendar given for the events of a shoot day"));
        return false;
    }
    event.calendarIdentifier = calendar->identifier;
    if (qualifying.size() == 1) {
        const Strip& strip = *qualifying.front().strip;
        if (location) {
            event.title = productionAnd(production, location->locationName());
            event.notes = titleAndDescription(strip);
        } else {
            event.title = productionAnd(production, strip.title());
            event.notes = strip.description();
        }
        event.notes += crewLinesForStripUUID(production, strip.stripUUID(), QStringLiteral(", "));
    } else {
        event.title =
            location ? productionAnd(production, location->locationName()) : production.title();
        for (const Entry& entry : qualifying) {
            if (!event.notes.isEmpty()) {
                event.notes += QStringLiteral("\n\n");
            }
            event.notes += entry.strip->title();
            if (!entry.strip->description().isEmpty()) {
                event.notes += QLatin1Char('\n') + entry.strip->description();
            }
            event.notes += crewLinesForStripUUID(production, entry.strip->stripUUID());
        }
    }
    if (!saveEvent(eventStore, event)) {
        return false;
    }
    bool noted = true;
    for (const Entry& entry : qualifying) {
        entry.placement->setCalendarAppID(event.identifier);
        noted = entry.placement->save() && noted;
    }
    logged(noted,
           QStringLiteral("The event of \"%1\" was not noted on its strips").arg(event.title));
    return true;
}

void addStripBoardDayStripToCalendarForStripBoardDayStripToEKCalendar(
    Production& production, EventStore& eventStore, const StripBoardDayStripPtr& placement,
    const std::optional<EventCalendar>& calendar, QObject* context) {
    if (!placement || !isAuthorized(eventStore)) {
        return;
    }
    eventStore.requestAccess(context, [&production, &eventStore, placement, calendar](bool) {
        writeEvent(production, eventStore, *placement, calendar);
    });
}

bool updateStripBoardDayStripInCalendar(Production& production, EventStore& eventStore,
                                        const StripBoardDayStrip& placement) {
    if (!isAuthorized(eventStore) || placement.calendarAppID().isEmpty()) {
        return false;
    }
    auto event = eventStore.eventWithIdentifier(placement.calendarAppID());
    if (!event) {
        return false;
    }
    setValuesForEKEventFromStripBoardDayStrip(production, *event, placement);
    return saveEvent(eventStore, *event);
}

void removeStripBoardDayStripFromCalendar(EventStore& eventStore,
                                          const StripBoardDayStrip& placement, QObject* context) {
    if (!isAuthorized(eventStore)) {
        return;
    }
    // The answer needs nothing of the production: it may come after the production has closed.
    eventStore.requestAccess(context, [&eventStore, identifier = placement.calendarAppID()](bool) {
        if (eventStore.eventWithIdentifier(identifier)) {
            removeEvent(eventStore, identifier);
        }
    });
}

void deleteCalendarEventForStripBoardDayStrip(Production& production, EventStore& eventStore,
                                              const StripBoardDayStrip& placement) {
    if (setting(production, KQSyncToDosToCalendar) == QLatin1String("N") &&
        placement.calendarAppID().isEmpty()) {
        return;
    }
    if (setting(production, TRCombineToDoCalendarEvents) != QLatin1String("Y")) {
        removeStripBoardDayStripFromCalendar(eventStore, placement);
        return;
    }
    const auto strip = getRecordForUUID<Strip>(production, placement.stripUUID());
    const auto day = getRecordForUUID<StripBoardDay>(production, placement.stripBoardDayUUID());
    if (!isAuthorized(eventStore) || !day) {
        return;
    }
    std::optional<EventCalendar> calendar;
    if (const auto event = eventStore.eventWithIdentifier(placement.calendarAppID())) {
        calendar = eventStore.calendarWithIdentifier(event->calendarIdentifier);
        removeEvent(eventStore, event->identifier);
    }
    addEKEventForStripBoardDayAtLocationUUIDToCalendar(
        production, eventStore, *day, strip ? strip->locationUUID() : QString(), calendar);
}

bool moreThanOneEventCalendar(const EventStore& eventStore) {
    if (!isAuthorized(eventStore)) {
        return false;
    }
    int writable = 0;
    for (const EventCalendar& calendar : eventStore.calendars()) {
        writable += calendar.allowsContentModifications ? 1 : 0;
    }
    return writable >= 2;
}

void removeCalendarEventOfDeletedStripBoardDayStrip(Production& production, EventStore& eventStore,
                                                    const StripBoardDayStrip& placement,
                                                    const StripPtr& strip) {
    auto event = eventStore.eventWithIdentifier(placement.calendarAppID());
    if (!event) {
        return;
    }
    if (!placement.fromTime().isEmpty() ||
        setting(production, TRCombineToDoCalendarEvents) == QLatin1String("N")) {
        removeEvent(eventStore, event->identifier);
        return;
    }
    // Only the placements that hold this same event still share it; an untimed placement with an
    // event of its own keeps that one.
    RetainedRecords<StripBoardDayStrip> sharing(production);
    retainStripBoardDayStripsWithNoTimesSet(production, sharing.list(),
                                            placement.stripBoardDayUUID(),
                                            strip ? strip->locationUUID() : QString());
    RecordList<StripBoardDayStrip> kept;
    for (const auto& other : sharing) {
        if (other->calendarAppID() != event->identifier) {
            continue;
        }
        const auto otherEvent = eventStore.eventWithIdentifier(other->calendarAppID());
        if (otherEvent && otherEvent->allDay &&
            otherEvent->calendarIdentifier == event->calendarIdentifier) {
            kept.push_back(other);
        }
    }
    if (kept.empty()) {
        removeEvent(eventStore, event->identifier);
        return;
    }
    // Rewritten for the placements left, keeping its identifier, dates and calendar.
    updateCombinedEventForStripBoardDayStrips(production, *event, kept);
    saveEvent(eventStore, *event);
}

}  // namespace kestrin
