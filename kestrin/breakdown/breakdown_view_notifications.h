// Names of the notifications about a strip's departments and about elements that the breakdown
// views post or follow: departments of a strip added, removed or reordered, an element retitled,
// and elements booked for a set's strips.

#pragma once

namespace kestrin {

// Departments of a strip changed; sender the strip, or none after departments were added.
inline constexpr char TRStripDepartmentsChangedNotification[] =
    "tarvoStripDepartmentsChangedNotification";
// An element's title changed; sender the Element.
inline constexpr char TRElementTitleChangedNotification[] = "tarvoElementTitleChangedNotification";
// Elements were booked on strips of a set; userInfo[kSceneLocationUUIDKey] holds the set's key.
inline constexpr char TRSceneLocationElementsChangedNotification[] =
    "tarvoSceneLocationElementsChangedNotification";
// The key of a set in the userInfo of the notifications about sets.
inline constexpr char kSceneLocationUUIDKey[] = "sceneLocationUUID";

}  // namespace kestrin
