// The notifications of the pick lists.

#pragma once

namespace kestrin {

// Posted with no object after the production's DAY/NIGHT list changed (an entry added, renamed or
// moved); the views that show DAY/NIGHT titles refresh from the file.
inline constexpr char TRDayNightsChangedNotification[] = "tarvoDayNightsChangedNotification";

}  // namespace kestrin
