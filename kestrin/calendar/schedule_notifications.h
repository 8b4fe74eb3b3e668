// Names of the notifications that the stripboard views post and observe around a board's
// schedule (strips received and taken off, colours and calendars changed), with the userInfo keys
// they carry; banners announce theirs in kestrin/strips/banner_changes.h, boards theirs in
// kestrin/stripboards/strip_board_changes.h, the strip-level ones are in
// kestrin/strips/strip_changes.h.

#pragma once

namespace kestrin {

// The key under which a notification's userInfo names its board.
inline constexpr char kStripBoardUUIDKey[] = "stripBoardUUID";
// The key under which a notification's userInfo names a board's day.
inline constexpr char kStripBoardDayUUIDKey[] = "stripBoardDayUUID";

}  // namespace kestrin
