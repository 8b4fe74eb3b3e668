// The parts of an event store that are the same for every store: how an access answer reaches
// its caller's thread and what an event needs before any store writes it.

#include "kestrin/platform/event_store.h"

#include <QMetaObject>
#include <atomic>

namespace kestrin {

namespace {

std::atomic<EventStore*> g_defaultStore{nullptr};

}  // namespace

EventStore::~EventStore() = default;

EventStore* EventStore::defaultStore() {
    return g_defaultStore.load();
}

void EventStore::setDefaultStore(EventStore* store) {
    g_defaultStore.store(store);
}

void EventStore::requestAccess(QObject* context, AccessCompletion completion) {
    const bool granted = grantAccess();
    if (!completion) {
        return;
    }
    if (!context) {
        completion(granted);
        return;
    }
    // Queued on the context: Qt drops the call when the context is destroyed before it runs.
    QMetaObject::invokeMethod(
        context, [completion = std::move(completion), granted]() { completion(granted); },
        Qt::QueuedConnection);
}

std::optional<EventCalendar> EventStore::calendarWithIdentifier(const QString& identifier) const {
    if (identifier.isEmpty()) {
        return std::nullopt;
    }
    for (const EventCalendar& calendar : calendars()) {
        if (calendar.identifier == identifier) {
            return calendar;
        }
    }
    return std::nullopt;
}

bool EventStore::checkEventCanBeSaved(const CalendarEvent& event, QString* error) const {
    auto fail = [error](const QString& reason) {
        if (error) {
            *error = reason;
        }
        return false;
    };
    if (authorizationStatus() != EventAuthorizationStatus::Authorized) {
        return fail(QStringLiteral("No access to the calendar"));
    }
    if (event.calendarIdentifier.isEmpty()) {
        return fail(QStringLiteral("The event has no calendar"));
    }
    const auto calendar = calendarWithIdentifier(event.calendarIdentifier);
    if (!calendar) {
        return fail(
            QStringLiteral("The calendar \"%1\" does not exist").arg(event.calendarIdentifier));
    }
    if (!calendar->allowsContentModifications) {
        return fail(QStringLiteral("The calendar \"%1\" is read-only").arg(calendar->title));
    }
    if (!event.startDate.isValid()) {
        return fail(QStringLiteral("The event has no start"));
    }
    if (event.endDate.isValid() && event.endDate < event.startDate) {
        return fail(QStringLiteral("The event ends before it starts"));
    }
    return true;
}

}  // namespace kestrin
