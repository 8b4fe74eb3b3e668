#include "app/calendar_views/calendar_routes.h"

#include "app/scenes/scene_window_routes.h"
#include "app/shell/document.h"

namespace tarvo {

WindowRoute calendarsRoute() {
    WindowRoute route;
    route.storyboard = QStringLiteral("Calendars");
    route.identifier = QStringLiteral("calendarsWindowController");
    route.className = QStringLiteral("CalendarsWindowController");
    return route;
}

WindowRoute calendarRoute(const QString& calendarUUID) {
    WindowRoute route;
    route.storyboard = QStringLiteral("Calendar");
    route.identifier = QStringLiteral("calendarWindowController");
    route.className = QStringLiteral("CalendarWindowController");
    route.key = calendarUUID;
    route.arguments.insert(QString::fromLatin1(kCalendarUUIDArgument), calendarUUID);
    return route;
}

WindowRoute masterCalendarRoute() {
    WindowRoute route;
    route.storyboard = QStringLiteral("StripboardCalendar");
    route.identifier = QStringLiteral("stripboardCalendarWindowController");
    route.className = QStringLiteral("StripboardCalendarWindowController");
    return route;
}

WindowRoute stripBoardRoute(const QString& stripBoardUUID) {
    WindowRoute route;
    route.storyboard = QStringLiteral("Stripboard");
    route.identifier = QStringLiteral("stripBoardWindowController");
    route.className = QStringLiteral("StripBoardWindowController");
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
