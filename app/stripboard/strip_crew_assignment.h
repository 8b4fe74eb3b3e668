// The crew a strip gets on a stripboard when it is made there or arrives there: for each of the
// strip's departments, the members of that department in the board's unit, all of them when the
// strip's department group names no roles, else those who hold one of its roles (and the file
// owner for a department-head role when the owner is such a member).

#pragma once

#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"

namespace tarvo {

class StripCrewAssignment {
public:
    // Inserts one crew row per assigned member and department through the write.
    static void assignCrew(kestrin::UnitOfWork& write, kestrin::Production& production,
                           const kestrin::Strip& strip, const kestrin::StripBoard& board);
};

}  // namespace tarvo
