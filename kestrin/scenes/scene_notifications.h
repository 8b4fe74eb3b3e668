// Names of the notifications posted about scenes and their script on the default notification
// centre. A scene's key travels in userInfo[kSceneUUIDKey] (strip_notifications.h).

#pragma once

namespace kestrin {

// A scene's continuity (script) day changed in the strip editor.
inline constexpr char TRSceneContinuityDayChangedNotification[] =
    "tarvoSceneContinuityDayChangedNotification";
// A set was renamed; userInfo[kSceneLocationUUIDKey] (breakdown_view_notifications.h) holds the
// set's key.
inline constexpr char TRSceneLocationChangedNotification[] =
    "tarvoSceneLocationChangedNotification";
// The paragraphs of a scene's script were edited.
inline constexpr char TRScriptChangedNotification[] = "tarvoScriptChangedNotification";

}  // namespace kestrin
