// Names of the notifications the departments editor posts after a production write.

#pragma once

namespace kestrin {

// A production department was added or deleted; no sender.
inline constexpr char TRDepartmentsListChangedNotification[] =
    "tarvoDepartmentsListChangedNotification";
// A production department's marker changed; userInfo[kDepartmentUUIDKey] (breakdown view
// notifications) holds its key, as for TRDepartmentNameChangedNotification.
inline constexpr char TRDepartmentMarkerChangedNotification[] =
    "tarvoDepartmentMarkerChangedNotification";

}  // namespace kestrin
