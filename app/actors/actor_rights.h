// Who may manage a production's actors: the file owner, or a participant holding the schedule
// owner's or the paperwork production assistant's role in any unit. No current user (or no
// production) means no right.

#pragma once

#include "kestrin/core/production.h"

namespace tarvo {

bool canManageActors(kestrin::Production* production);

}  // namespace tarvo
