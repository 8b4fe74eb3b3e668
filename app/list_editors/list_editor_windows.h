// The windows the list editors register under their own identifiers: departments and sets.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

inline constexpr WindowIdentifier kDepartmentsWindow{"Departments", "departmentsWindowController",
                                                     "DepartmentsWindowController"};
inline constexpr WindowIdentifier kSetsWindow{"Sets", "setsWindowController",
                                              "SetsWindowController"};

}  // namespace tarvo
