// Names of the notifications about one extra type, posted by its editor on the default
// notification centre; userInfo[kExtraTypeUUIDKey] holds the type's key.

#pragma once

namespace kestrin {

inline constexpr char TRExtraTypeChangedNotification[] = "tarvoExtraTypeChangedNotification";
// Its value is its name.
inline constexpr char TRExtraTypeDeletedNotification[] = "TRExtraTypeDeletedNotification";
inline constexpr char kExtraTypeUUIDKey[] = "extraTypeUUID";

}  // namespace kestrin
