// The routes of the character views: the character editor's (shared, in app/common) and the
// characters window's.

#pragma once

#include "app/common/character_window_route.h"
#include "app/shell/window_route.h"

namespace tarvo {

inline constexpr WindowIdentifier kCharactersWindow{"Characters", "charactersWindowController",
                                                    "CharactersWindowController"};
inline constexpr WindowIdentifier kExtraTypesWindow{"ExtraTypes", "extraTypesWindowController",
                                                    "ExtraTypesWindowController"};

WindowRoute charactersWindowRoute();

}  // namespace tarvo
