// The two notifications of a shoot day's call times, posted by kestrin::setCallSheetCallTime after
// its unit commits, with the day as sender and its key in userInfo; the call-sheet window observes
// both.

#pragma once

#include "kestrin/callsheet/call_sheet_day_edits.h"
#include "kestrin/callsheet/call_sheet_notifications.h"

namespace tarvo {

// The day's crew call or shooting call changed.
using kestrin::TRStripBoardDayCallTimesChanged;
// The day's rehearsal time was stored (also when it did not change).
using kestrin::TRStripBoardDayRehearsalTimeChanged;
// userInfo key: the day's StripBoardDayUUID.
inline constexpr const char* kCallSheetStripBoardDayUUIDKey = kestrin::kCallSheetDayUUIDKey;

}  // namespace tarvo
