// The location window's routes: how any view opens the location window on a location, or a
// production opens it on a saved location.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

inline constexpr WindowIdentifier kLocationWindow{"Location", "locationWindowController",
                                                  "LocationWindowController"};

WindowRoute locationWindowRoute(const QString& locationUUID);
// A saved location's window of a production: one per saved location, apart from the production
// location of the same key (a location copied from a saved one keeps its key).
WindowRoute savedLocationWindowRoute(const QString& masterLocationUUID);

}  // namespace tarvo
