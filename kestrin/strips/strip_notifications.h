// Names of the notifications the strips data and the views of strips post on the default
// notification centre.

#pragma once

namespace kestrin {

// A strip changed (its title, its parts, its crew); the strip is the sender.
inline constexpr char TRStripChangedNotification[] = "tarvoStripChangedNotification";
// The highlighted script ranges of a strip changed.
inline constexpr char TRStripHighlightsChangedNotification[] =
    "tarvoStripHighlightsChangedNotification";
// The crew of a strip's departments changed.
inline constexpr char TRStripParticipantsChangedNotification[] =
    "tarvoStripParticipantsChangedNotification";
// A strip's calendar event was written; views showing strips redraw.
inline constexpr char RefreshStripsNotification[] = "RefreshStripsNotification";

}  // namespace kestrin
