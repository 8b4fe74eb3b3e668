// The stripboards list window the stripboards register.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

inline constexpr WindowIdentifier kStripBoardsWindow{"Stripboards", "stripBoardsWindowController",
                                                     "StripBoardsWindowController"};

}  // namespace tarvo
