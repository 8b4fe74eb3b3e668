/*
 * Builds the WindowRoute for each calendar window and for a stripboard: a one-per-document window
 * needs just its identifier, while a window tied to one record also carries that record's UUID.
 */
#include "app/calendar_views/calendar_routes.h"

#include "app/shell/document.h"

namespace tarvo {

WindowRoute calendarsRoute() {
    return singleWindowRoute(kCalendarsWindow);
}

WindowRoute calendarRoute(const QString& calendarUUID) {
    WindowRoute route = singleWindowRoute(kCalendarWindow);
    // The UUID serves both as the key and as an argument; CalendarWindow::setRouteArguments reads
    // the argument to find its calendar.
    route.key = calendarUUID;
    route.arguments.insert(QString::fromLatin1(kCalendarUUIDArgument), calendarUUID);
    return route;
}

WindowRoute masterCalendarRoute() {
    return singleWindowRoute(kStripboardCalendarWindow);
}

WindowRoute stripBoardRoute(const QString& stripBoardUUID) {
    WindowRoute route = singleWindowRoute(kStripBoardWindow);
    route.key = stripBoardUUID;
    route.arguments.insert(QStringLiteral("stripBoardUUID"), stripBoardUUID);
    return route;
}

RouteResult openCalendar(Document& document, const QString& calendarUUID) {
    return document.openWindow(calendarRoute(calendarUUID));
}

}  // namespace tarvo
