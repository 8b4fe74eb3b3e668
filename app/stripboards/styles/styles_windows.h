// The strip styles, strip colours and banners windows the styles views register.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

inline constexpr WindowIdentifier kStripStylesWindow{"StripStyles", "stripStylesWindowController",
                                                     "StripStylesWindowController"};
inline constexpr WindowIdentifier kStripColorsWindow{"StripColors", "stripColorsWindowController",
                                                     "StripColorsWindowController"};
inline constexpr WindowIdentifier kBannersWindow{"Banners", "bannersWindowController",
                                                 "BannersWindowController"};

}  // namespace tarvo
