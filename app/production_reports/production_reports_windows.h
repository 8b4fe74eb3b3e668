// The production reports list window the production reports register.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

inline constexpr WindowIdentifier kProductionReportsWindow{
    "ProductionReports", "productionReportsWindowController", "ProductionReportsWindowController"};

}  // namespace tarvo
