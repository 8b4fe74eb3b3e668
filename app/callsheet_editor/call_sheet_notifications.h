// The two notifications of a shoot day's call times, posted by the call-sheet window with the
// day as sender and its key in userInfo; the call sheet panels observe both.

#pragma once

namespace tarvo {

// The day's crew call or shooting call changed.
inline constexpr char TRStripBoardDayCallTimesChanged[] = "tarvoStripBoardDayCallTimesChanged";
// The day's rehearsal time was stored (also when it did not change).
inline constexpr char TRStripBoardDayRehearsalTimeChanged[] =
    "tarvoStripBoardDayRehearsalTimeChanged";
// userInfo key: the day's StripBoardDayUUID.
inline constexpr char kCallSheetStripBoardDayUUIDKey[] = "stripBoardDayUUID";

}  // namespace tarvo
