// Names of the notifications about departments that the breakdown views post or follow: a
// department retitled.

#pragma once

namespace kestrin {

// A department's title changed; userInfo[kDepartmentUUIDKey] holds its key.
inline constexpr char TRDepartmentNameChangedNotification[] =
    "tarvoDepartmentNameChangedNotification";
inline constexpr char kDepartmentUUIDKey[] = "departmentUUID";

}  // namespace kestrin
