// Names of the notifications the strips data and the views of strips post on the default
// notification centre.

#pragma once

namespace kestrin {

// The highlighted script ranges of a strip changed.
inline constexpr char TRStripHighlightsChangedNotification[] =
    "tarvoStripHighlightsChangedNotification";
// The crew of a strip's departments changed.
inline constexpr char TRStripParticipantsChangedNotification[] =
    "tarvoStripParticipantsChangedNotification";
// A strip's calendar event was written; views showing strips redraw.
inline constexpr char RefreshStripsNotification[] = "RefreshStripsNotification";

// A strip was made for a scene; userInfo[kSceneUUIDKey] holds the scene's key (text).
inline constexpr char TRStripAddedForSceneNotification[] = "tarvoStripAddedForSceneNotification";
// A strip was taken off a scene; userInfo[kSceneUUIDKey] holds the scene's key (text).
inline constexpr char TRStripRemovedForSceneNotification[] =
    "tarvoStripRemovedForSceneNotification";
inline constexpr char kSceneUUIDKey[] = "sceneUUID";
// The key under which a notification's userInfo names its strip (text).
inline constexpr char kStripUUIDKey[] = "stripUUID";
// A strip's continuity day changed; userInfo[kStripUUIDKey] holds its key.
inline constexpr char TRStripContinuityDayChangedNotification[] =
    "tarvoStripContinuityDayChangedNotification";
// The production's strip types (its department groups) were added, retitled or deleted; no
// sender. Boxes that offer the types list them anew.
inline constexpr char TRStripTypesListChangedNotification[] =
    "tarvoStripTypesListChangedNotification";
// One strip type was retitled; the type (its department group) is the sender.
inline constexpr char TRStripTypeNameChangedNotification[] =
    "tarvoStripTypeNameChangedNotification";
}  // namespace kestrin
