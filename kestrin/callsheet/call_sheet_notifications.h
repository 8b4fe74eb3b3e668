// The notifications the call-sheet operations post after their unit of work commits, each with
// the shoot day's key in userInfo.

#pragma once

namespace kestrin {

// userInfo key: the StripBoardDayUUID of the day whose call sheet changed.
inline constexpr char kCallSheetDayUUIDKey[] = "stripBoardDayUUID";
// Parts of another day's call sheet were copied into the day.
inline constexpr char TRCallSheetDayCopiedNotification[] = "tarvoCallSheetDayCopiedNotification";
// A file was attached to the day's call sheet, or a call-sheet attachment link removed.
inline constexpr char TRCallSheetAttachmentsChangedNotification[] =
    "tarvoCallSheetAttachmentsChangedNotification";

}  // namespace kestrin
