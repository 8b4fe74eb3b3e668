#include "app/calendar_views/calendar_routes.h"

#include "app/shell/document.h"

namespace tarvo {

WindowRoute calendarsRoute() {
    return singleWindowRoute("Calendars", "calendarsWindowController", "CalendarsWindowController");
}

WindowRoute calendarRoute(const QString& calendarUUID) {
    WindowRoute route =
        singleWindowRoute("Calendar", "calendarWindowController", "CalendarWindowController");
    route.key = calendarUUID;
    route.arguments.insert(QString::fromLatin1(kCalendarUUIDArgument), calendarUUID);
    return route;
}

WindowRoute masterCalendarRoute() {
    return singleWindowRoute("StripboardCalendar", "stripboardCalendarWindowController",
                             "StripboardCalendarWindowController");
}

WindowRoute stripBoardRoute(const QString& stripBoardUUID) {
    WindowRoute route =
        singleWindowRoute("Stripboard", "stripBoardWindowController", "StripBoardWindowController");
    route.key = stripBoardUUID;
    route.arguments.insert(QStringLiteral("stripBoardUUID"), stripBoardUUID);
    return route;
}

RouteResult openCalendar(Document& document, const QString& calendarUUID) {
    return document.openWindow(calendarRoute(calendarUUID));
}

}  // namespace tarvo
