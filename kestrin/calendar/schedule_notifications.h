// Names of the notifications that the stripboard views post and observe around a board's
// schedule (strips received and taken off, colours and calendars changed), with the userInfo keys
// they carry; banners announce theirs in kestrin/strips/banner_changes.h, boards theirs in
// kestrin/stripboards/strip_board_changes.h, the strip-level ones are in
// kestrin/strips/strip_notifications.h.

#pragma once

namespace kestrin {

// A board scheduled a strip dragged from another board; userInfo[kReceivedStripKey] holds
// "ReceivedStrip:<source board>:<strip>:<kind>", on which the source board takes the strip off.
inline constexpr char TRStripBoardDoneReceivingStripNotification[] =
    "tarvoStripBoardDoneReceivingStripNotification";
inline constexpr char kReceivedStripKey[] = "receivedStrip";
// A new scene strip waits for its scenes; userInfo[kStripUUIDKey] holds its key.
inline constexpr char TRSelectScenesForStripNotification[] =
    "tarvoSelectScenesForStripNotification";
// A strip was copied or made after another while that one's editor is open.
inline constexpr char TRStripCopiedFromStripNotification[] =
    "tarvoStripCopiedFromStripNotification";
inline constexpr char kOriginalStripUUIDKey[] = "OriginalStripUUID";
inline constexpr char kNewStripUUIDKey[] = "NewStripUUID";
// A strip was chosen elsewhere; userInfo[kStripBoardStripKey] holds "<board>|<strip>".
inline constexpr char TRStripSelectedNotification[] = "tarvoStripSelectedNotification";
inline constexpr char kStripBoardStripKey[] = "stripBoardStrip";
// The key under which a notification's userInfo names its board.
inline constexpr char kStripBoardUUIDKey[] = "stripBoardUUID";
// Every cover set of a day was deleted; userInfo[kStripBoardDayUUIDKey] holds the day.
inline constexpr char TRAllCoverSetsDeletedNotification[] = "tarvoAllCoverSetsDeletedNotification";
inline constexpr char kStripBoardDayUUIDKey[] = "stripBoardDayUUID";

}  // namespace kestrin
