// An element offered for ticking in the add-element sheet: the shared record and the user's tick,
// which is never stored.

#pragma once

#include "kestrin/records/element.h"

namespace kestrin {

struct ElementForSelection {
    ElementPtr element;
    bool selectedInAddElement = false;
};

}  // namespace kestrin
