// The route that opens the call-sheet window of a shoot day, from a stripboard's day row or for a
// production report (which opens a new window on its "Production" tab). Every window that opens a
// call sheet builds its route here.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

inline constexpr WindowIdentifier kCallSheetWindow{"CallSheet", "callSheetWindowController",
                                                   "CallSheetWindowController"};

// The keys of the call-sheet window's route arguments.
inline const QString kCallSheetRouteDayUUIDKey = QStringLiteral("stripBoardDayUUID");
inline const QString kCallSheetProductionTabKey = QStringLiteral("selectProductionTab");

// An open window of the same day is brought forward and keeps its tab.
inline WindowRoute callSheetRouteForStripBoardDay(const QString& stripBoardDayUUID) {
    WindowRoute route;
    route.setWindow(kCallSheetWindow);
    route.key = stripBoardDayUUID;
    route.arguments.insert(kCallSheetRouteDayUUIDKey, stripBoardDayUUID);
    return route;
}

inline WindowRoute callSheetRouteForProductionReportForStripBoardDay(
    const QString& stripBoardDayUUID) {
    WindowRoute route = callSheetRouteForStripBoardDay(stripBoardDayUUID);
    route.arguments.insert(kCallSheetProductionTabKey, true);
    return route;
}

}  // namespace tarvo
