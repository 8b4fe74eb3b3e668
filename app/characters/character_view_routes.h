// The routes of the character views: the character editor's (shared, in app/common) and the
// characters window's.

#pragma once

#include "app/common/character_window_route.h"

namespace tarvo {

WindowRoute charactersWindowRoute();

}  // namespace tarvo
