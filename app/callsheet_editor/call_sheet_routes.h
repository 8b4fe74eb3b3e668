// The route that opens the call-sheet window of a shoot day, from a stripboard's day row or for a
// production report (which opens a new window on its "Production" tab).

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

// An open window of the same day is brought forward and keeps its tab.
WindowRoute callSheetRouteForStripBoardDay(const QString& stripBoardDayUUID);
WindowRoute callSheetRouteForProductionReportForStripBoardDay(const QString& stripBoardDayUUID);

}  // namespace tarvo
