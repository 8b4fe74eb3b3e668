// The user's own calendar as the data framework sees it: calendars with their write flag, and
// events with a title, location, notes, start, end and an all-day flag. The strips and shoot days
// write placements as events through this interface; the application supplies the store that
// keeps them (one iCalendar file per calendar), tests an in-memory one.

#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace kestrin {

enum class EventAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

struct EventCalendar {
    QString identifier;
    QString title;
    bool allowsContentModifications = true;
};

struct CalendarEvent {
    QString identifier;          // given by the store when the event is first saved
    QString calendarIdentifier;  // empty: no calendar chosen yet
    QString title;
    QString location;
    QString notes;
    QDateTime startDate;
    QDateTime endDate;  // an all-day event may end on its start date
    bool allDay = false;
};

class EventStore {
public:
    using AccessCompletion = std::function<void(bool granted)>;

    EventStore() = default;
    virtual ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    virtual EventAuthorizationStatus authorizationStatus() const = 0;

    // Asks for access to events. With a context, `completion` runs later (queued) on the
    // context's thread, the thread that owns the production it works on, and not at all when
    // the context is gone by then. Without one it runs on the calling thread before this returns
    // (a background job that closes its connection afterwards).
    void requestAccess(QObject* context, AccessCompletion completion);

    // The event with that identifier, or none (unknown, removed, or no access).
    virtual std::optional<CalendarEvent> eventWithIdentifier(const QString& identifier) const = 0;
    // Saves a new or changed event into its calendar; a new event gets its identifier here.
    // Gives false with the reason in `error` when nothing was saved: no access, no calendar or
    // one the store does not have, a read-only calendar, no start, an end before the start, or a
    // write that failed.
    virtual bool saveEvent(CalendarEvent& event, QString* error = nullptr) = 0;
    // Gives false with the reason when the event is unknown or could not be removed.
    virtual bool removeEvent(const QString& identifier, QString* error = nullptr) = 0;
    // The calendar new events go to when the caller names none; none when the store has none.
    virtual std::optional<EventCalendar> defaultCalendarForNewEvents() const = 0;
    virtual QList<EventCalendar> calendars() const = 0;

    std::optional<EventCalendar> calendarWithIdentifier(const QString& identifier) const;

    // The store that work deep inside the data framework (the delete of a placed strip, reached
    // from strip, day and board deletes) writes through: set by the application at start-up and
    // by tests; none until then, and then that work leaves the calendar alone. The caller that
    // sets it keeps it alive and thread-safe for as long as it is set.
    static EventStore* defaultStore();
    static void setDefaultStore(EventStore* store);

protected:
    // Decides a request for access (asking the user where that applies); called on the thread
    // that requested it.
    virtual bool grantAccess() = 0;
    // The checks every store makes before it writes an event.
    bool checkEventCanBeSaved(const CalendarEvent& event, QString* error) const;
};

}  // namespace kestrin
