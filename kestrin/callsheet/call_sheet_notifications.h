// The userInfo key of the shoot day in the notifications about a day's call sheet; the call-sheet
// operations announce their own changes in kestrin/callsheet/call_sheet_changes.h.

#pragma once

namespace kestrin {

// userInfo key: the StripBoardDayUUID of the day whose call sheet changed.
inline constexpr char kCallSheetDayUUIDKey[] = "stripBoardDayUUID";

}  // namespace kestrin
