#include "app/calendar_views/calendar_routes.h"

#include "app/scenes/scene_window_routes.h"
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

WindowRoute stripRoute(const QString& stripUUID, bool sceneStrip, const QStringList& stripsList,
                       const QString& title, const QString& sourceStripBoardUUID) {
    // The strip window's route as the scenes window opens it, with the board the strips come from.
    WindowRoute route = stripWindowRoute(stripUUID, stripsList, title);
    if (sceneStrip) {
        route.identifier = QStringLiteral("sceneStripWindowController");
    }
    route.matchListTitle = true;
    route.arguments.insert(QStringLiteral("sceneStrip"), sceneStrip);
    route.arguments.insert(QStringLiteral("sourceStripBoardUUID"), sourceStripBoardUUID);
    return route;
}

RouteResult openCalendar(Document& document, const QString& calendarUUID) {
    return document.openWindow(calendarRoute(calendarUUID));
}

}  // namespace tarvo
