// The location window's route: how any view opens the location window on a location.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

WindowRoute locationWindowRoute(const QString& locationUUID);

}  // namespace tarvo
