// The windows the crew views register: the participants and units lists.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

inline constexpr WindowIdentifier kParticipantsWindow{
    "Participants", "participantsWindowController", "ParticipantsWindowController"};
inline constexpr WindowIdentifier kUnitsWindow{"Units", "unitsWindowController",
                                               "UnitsWindowController"};

}  // namespace tarvo
