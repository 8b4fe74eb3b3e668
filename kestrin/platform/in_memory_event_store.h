// An event store that keeps its calendars and events in memory: the store of tests and of a
// program run without a calendar of the user's. Its access answer and calendars are set by the
// code that makes it.

#pragma once

#include "kestrin/platform/event_store.h"

#include <QHash>

namespace kestrin {

class InMemoryEventStore final : public EventStore {
public:
    // Starts authorized, with one writable calendar "Calendar" that is the default.
    InMemoryEventStore();

    EventAuthorizationStatus authorizationStatus() const override { return m_status; }
    void setAuthorizationStatus(EventAuthorizationStatus status) { m_status = status; }

    std::optional<CalendarEvent> eventWithIdentifier(const QString& identifier) const override;
    bool saveEvent(CalendarEvent& event, QString* error = nullptr) override;
    bool removeEvent(const QString& identifier, QString* error = nullptr) override;
    std::optional<EventCalendar> defaultCalendarForNewEvents() const override;
    QList<EventCalendar> calendars() const override { return m_calendars; }

    // Adds or replaces (by identifier) a calendar.
    void addCalendar(const EventCalendar& calendar);
    // The empty identifier leaves the store without a default calendar.
    void setDefaultCalendarIdentifier(const QString& identifier) { m_defaultCalendar = identifier; }
    // Every event, in the order first saved.
    QList<CalendarEvent> events() const;

    static constexpr char kDefaultCalendarIdentifier[] = "calendar";

protected:
    // Grants access unless the status is Denied or Restricted; NotDetermined becomes Authorized.
    bool grantAccess() override;

private:
    EventAuthorizationStatus m_status = EventAuthorizationStatus::Authorized;
    QList<EventCalendar> m_calendars;
    QString m_defaultCalendar;
    QHash<QString, CalendarEvent> m_events;
    QList<QString> m_order;
};

}  // namespace kestrin
