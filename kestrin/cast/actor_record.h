// Operations of the actor record: the name order in which lists of actors are shown.

#pragma once

#include "kestrin/records/actor.h"

namespace kestrin {

// Last names compared without regard to case; equal ones by the first names the same way
// (-1 the receiver first, 0 the same, +1 the other first).
int sortByLastNameFirstName(const Actor& receiver, const Actor& other);

}  // namespace kestrin
