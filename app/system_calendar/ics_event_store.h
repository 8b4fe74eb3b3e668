// The event store of the application: the user's calendars as iCalendar files, one
// "<identifier>.ics" per calendar in a folder of the user's data folder, read and written with
// libical. Each write replaces its file atomically, so a failed write leaves the old file whole;
// a file that cannot be read is never written over. The calendar "Tarvo" is the default one and
// exists as soon as an event is saved to it.

#pragma once

#include "kestrin/platform/event_store.h"

#include <QString>

namespace tarvo {

class IcsEventStore final : public kestrin::EventStore {
public:
    static constexpr char kDefaultCalendarIdentifier[] = "tarvo";

    explicit IcsEventStore(QString folder = defaultFolder());

    // "<data folder>/Calendars".
    static QString defaultFolder();
    const QString& folder() const { return m_folder; }

    // Authorized while the folder exists and is writable, or can be made; denied otherwise.
    kestrin::EventAuthorizationStatus authorizationStatus() const override;
    std::optional<kestrin::CalendarEvent> eventWithIdentifier(
        const QString& identifier) const override;
    bool saveEvent(kestrin::CalendarEvent& event, QString* error = nullptr) override;
    bool removeEvent(const QString& identifier, QString* error = nullptr) override;
    std::optional<kestrin::EventCalendar> defaultCalendarForNewEvents() const override;
    // The default calendar, then every other calendar file of the folder by identifier; a file
    // the user may not write is a calendar without content modifications.
    QList<kestrin::EventCalendar> calendars() const override;

protected:
    // Makes the folder.
    bool grantAccess() override;

private:
    QString pathForCalendar(const QString& identifier) const;
    // The calendar holding the event, or empty.
    QString calendarOfEvent(const QString& identifier) const;

    QString m_folder;
};

}  // namespace tarvo
