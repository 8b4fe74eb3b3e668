// The user-info keys under which the notifications still on the default notification centre
// name a scene or a strip; the strips' own changes are typed (strip_changes.h).

#pragma once

namespace kestrin {

// A scene's key (text).
inline constexpr char kSceneUUIDKey[] = "sceneUUID";
// The key under which a notification's userInfo names its strip (text).
inline constexpr char kStripUUIDKey[] = "stripUUID";

}  // namespace kestrin
