// A department offered for ticking in the add-element sheet (the elements being added go to the
// ticked departments): the shared record and the user's tick, which is never stored.

#pragma once

#include "kestrin/records/department.h"

namespace kestrin {

struct DepartmentForSelection {
    DepartmentPtr department;
    bool selectedInAddElement = false;
};

}  // namespace kestrin
