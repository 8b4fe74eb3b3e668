// The user-info key under which the notifications about a character name it; the breakdown's own
// changes are typed (breakdown_changes.h).

#pragma once

namespace kestrin {

// A character's key (text).
inline constexpr char kCharacterUUIDKey[] = "characterUUID";

}  // namespace kestrin
