// The calendar views' hook into the shell: the Calendars window answers the calendars menu item
// and the stripboard calendar the stripboard calendar item; calendars open through their routes.

#include "app/calendar_views/calendar_routes.h"
#include "app/calendar_views/calendar_window.h"
#include "app/calendar_views/calendars_window.h"
#include "app/calendar_views/stripboard_calendar_window.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "app/shell/window_registry.h"

#include <QCoreApplication>
#include "app/calendar_views/tr.h"

namespace tarvo {

namespace {

using calendar_views::Tr;

// A menu entry reaches its window through the command name, so the strings must match exactly:
// "calendarsMenuClicked" and "openMasterCalendar" each appear once with addWindowCommand and once
// in the menu. kCalendarWindow gets a factory but no command here, as its route needs the UUID of
// one calendar.
void registerCalendarViews(ShellRegistrar& shell) {
    shell.windows.registerFactory(kCalendarsWindow, [](Document* document) -> QWidget* {
        // Without a document or a current production the factory returns null and builds nothing,
        // because the window's constructor takes the production by reference.
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production ? new CalendarsWindow(*production, document) : nullptr;
    });
    shell.commands.addWindowCommand(QStringLiteral("calendarsMenuClicked"), calendarsRoute());
    shell.windows.registerFactory(kCalendarWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        // The new window has no calendar yet; its setRouteArguments looks one up from the route.
        return production ? new CalendarWindow(*production, document) : nullptr;
    });
    shell.windows.registerFactory(kStripboardCalendarWindow, [](Document* document) -> QWidget* {
        kestrin::Production* production = document ? document->currentProduction() : nullptr;
        return production ? new StripboardCalendarWindow(*production, document) : nullptr;
    });
    shell.commands.addWindowCommand(QStringLiteral("openMasterCalendar"), masterCalendarRoute());
    shell.menu.declareAll({
        {MenuGroup::ProductionSchedule, 30, "menuMasterCalendar", "openMasterCalendar",
         Tr::tr("Stripboard Calendar")},
        {MenuGroup::ProductionSchedule, 40, "menuCalendars", "calendarsMenuClicked",
         Tr::tr("Calendars")},
    });
}

}  // namespace

}  // namespace tarvo

// registerCalendarViews sits in an unnamed namespace, so it has to be handed to the shell from
// this same file.
TARVO_SUBSYSTEM(13, "CalendarViews", tarvo::registerCalendarViews)
