// How the production's document opens the calendar windows, and the windows the stripboard
// calendar opens: the storyboard and identifier of each, how an open one is recognised, and what a
// new one is given. Every calendar window opens through Document::openWindow with one of these.

#pragma once

#include "app/shell/window_route.h"

#include <QString>
#include <QStringList>

namespace tarvo {

inline constexpr WindowIdentifier kCalendarsWindow{"Calendars", "calendarsWindowController",
                                                   "CalendarsWindowController"};
inline constexpr WindowIdentifier kCalendarWindow{"Calendar", "calendarWindowController",
                                                  "CalendarWindowController"};
inline constexpr WindowIdentifier kStripboardCalendarWindow{"StripboardCalendar",
                                                            "stripboardCalendarWindowController",
                                                            "StripboardCalendarWindowController"};
inline constexpr WindowIdentifier kStripBoardWindow{"Stripboard", "stripBoardWindowController",
                                                    "StripBoardWindowController"};

class Document;

// The route argument keys read by the calendar windows.
inline constexpr char kCalendarUUIDArgument[] = "calendarUUID";

// The production's Calendars window (one per document).
WindowRoute calendarsRoute();
// The editor of one calendar (one window per calendar).
WindowRoute calendarRoute(const QString& calendarUUID);
// The stripboard calendar (one per document).
WindowRoute masterCalendarRoute();
// The stripboard window of a board.
WindowRoute stripBoardRoute(const QString& stripBoardUUID);

// `openCalendar`: the calendar's editor, brought forward when it is open.
RouteResult openCalendar(Document& document, const QString& calendarUUID);

}  // namespace tarvo
