/*
 * Brings the calendar into line after a placement is deleted, starting from the event identifier
 * the placement stores. A timed placement, or combining switched off, leads straight to removal;
 * otherwise the untimed placements that still share the event decide between a rewrite and a
 * removal. Store failures are only logged, so the caller gets no result.
 */
#include "kestrin/stripboards/shoot_day_calendar_export.h"

#include "kestrin/core/repository.h"
#include "kestrin/platform/logging.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_day_strip_repository.h"
#include "kestrin/strips/strip_calendar_events.h"

namespace kestrin {

namespace {

// `error` must stay a reference: callers pass it in the same call that fills it, and a copy could
// be made before the store has written the text.
void logCalendarError(bool done, const QString& error) {
    if (!done) {
        qCWarning(lcKestrin).noquote() << QStringLiteral("Error: %1").arg(error);
    }
}

void removeEvent(EventStore& eventStore, const QString& identifier) {
    QString error;
    logCalendarError(eventStore.removeEvent(identifier, &error), error);
}

}  // namespace

void removeCalendarEventOfDeletedStripBoardDayStrip(Production& production, EventStore& eventStore,
                                                    const StripBoardDayStrip& placement,
                                                    const StripPtr& strip) {
    auto event = eventStore.eventWithIdentifier(placement.calendarAppID());
    if (!event) {
        return;
    }
    if (!placement.fromTime().isEmpty() ||
        settingValueForKey(production, QString::fromLatin1(TRCombineToDoCalendarEvents)) ==
            QLatin1String("N")) {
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
        // If the deleted placement held event E, others holding E stay in the running, while one
        // holding F is passed over.
        if (other->calendarAppID() != event->identifier) {
            continue;
        }
        const auto otherEvent = eventStore.eventWithIdentifier(other->calendarAppID());
        // The shared event must also be all-day; when it has times, nothing is kept and it is
        // removed below.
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
    QString error;
    logCalendarError(eventStore.saveEvent(*event, &error), error);
}

}  // namespace kestrin
