// A character offered for ticking in a pick list (the add-elements sheet): the shared record and
// the user's tick, which is never stored.

#pragma once

#include "kestrin/records/character.h"

namespace kestrin {

struct CharacterForSelection {
    CharacterPtr character;
    bool selectedInAddElement = false;
};

}  // namespace kestrin
