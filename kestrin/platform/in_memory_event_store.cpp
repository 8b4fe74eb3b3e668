// The in-memory event store: identifiers are new UUIDs, saves replace the stored copy.

#include "kestrin/platform/in_memory_event_store.h"

#include <QUuid>

namespace kestrin {

InMemoryEventStore::InMemoryEventStore()
    : m_defaultCalendar(QString::fromLatin1(kDefaultCalendarIdentifier)) {
    m_calendars.append(EventCalendar{QString::fromLatin1(kDefaultCalendarIdentifier),
                                     QStringLiteral("Calendar"), true});
}

std::optional<CalendarEvent> InMemoryEventStore::eventWithIdentifier(
    const QString& identifier) const {
    // Without access the events are hidden, not dropped: they are found again once the status is
    // Authorized.
    if (m_status != EventAuthorizationStatus::Authorized) {
        return std::nullopt;
    }
    const auto found = m_events.constFind(identifier);
    if (found == m_events.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool InMemoryEventStore::saveEvent(CalendarEvent& event, QString* error) {
    // Checked first, so that a refused save leaves the caller's event without an identifier.
    if (!checkEventCanBeSaved(event, error)) {
        return false;
    }
    // Written into the caller's event before the copy is stored, so saving the same object again
    // replaces the stored event instead of adding a second.
    if (event.identifier.isEmpty()) {
        event.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    }
    // A known identifier keeps its place in the order; an unknown one brought by the caller is
    // added under that identifier.
    if (!m_events.contains(event.identifier)) {
        m_order.append(event.identifier);
    }
    m_events.insert(event.identifier, event);
    return true;
}

bool InMemoryEventStore::removeEvent(const QString& identifier, QString* error) {
    if (m_status != EventAuthorizationStatus::Authorized) {
        if (error) {
            *error = QStringLiteral("No access to the calendar");
        }
        return false;
    }
    if (!m_events.remove(identifier)) {
        if (error) {
            *error = QStringLiteral("No event has the identifier \"%1\"").arg(identifier);
        }
        return false;
    }
    // m_order and m_events must hold the same identifiers: events() would give a default-made
    // event for one left here.
    m_order.removeOne(identifier);
    return true;
}

std::optional<EventCalendar> InMemoryEventStore::defaultCalendarForNewEvents() const {
    // Looked up at each call, so a replaced calendar shows its new values and an identifier that
    // names no calendar gives none.
    return calendarWithIdentifier(m_defaultCalendar);
}

void InMemoryEventStore::addCalendar(const EventCalendar& calendar) {
    // Replacing in place keeps the calendar's position in the list.
    for (EventCalendar& existing : m_calendars) {
        if (existing.identifier == calendar.identifier) {
            existing = calendar;
            return;
        }
    }
    m_calendars.append(calendar);
}

QList<CalendarEvent> InMemoryEventStore::events() const {
    QList<CalendarEvent> events;
    for (const QString& identifier : m_order) {
        events.append(m_events.value(identifier));
    }
    return events;
}

bool InMemoryEventStore::grantAccess() {
    if (m_status == EventAuthorizationStatus::NotDetermined) {
        m_status = EventAuthorizationStatus::Authorized;
    }
    return m_status == EventAuthorizationStatus::Authorized;
}

}  // namespace kestrin
