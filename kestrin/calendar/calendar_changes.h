// The typed change events of the stripboard calendar, one object per open production
// (production.changes<CalendarChanges>()); emitted after commit by the unit of work that made the
// change, never on rollback.

#pragma once

#include <QDate>
#include <QObject>
#include <QString>

namespace kestrin {

class CalendarChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoCalendarDayReceivedItemNotification": a day pane of the stripboard calendar took a
    // strip from the pane of `fromDate`, which rebuilds.
    void calendarDayReceivedItem(const QDate& fromDate);
    // "tarvoStripboardChangedInCalendarNotification": the calendar day pane moved a strip of the
    // board; its schedule reads it again.
    void stripboardChangedInCalendar(const QString& stripBoardUUID);
    // "tarvoCalendarAddedNotification": the calendar was made; boards offer it.
    void calendarAdded(const QString& calendarUUID);
    // "tarvoCalendarChangedNotification": the calendar's values, phases or working days changed;
    // its row and the boards on it show it again.
    void calendarChanged(const QString& calendarUUID);
    // "tarvoCalendarActiveChangedNotification": the calendar was made active or inactive; the
    // calendars list reloads.
    void calendarActiveChanged(const QString& calendarUUID);
    // "tarvoAvailabilityChangedNotification": availability dates or weekdays of an actor or a
    // location changed, or a setting that decides availability; schedules check their days again.
    void availabilityChanged();
};

}  // namespace kestrin
