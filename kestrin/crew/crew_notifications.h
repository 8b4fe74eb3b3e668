// Names of the notifications about participants and unit memberships that the crew views post and
// the lists, rows and editors observe, with the userInfo keys they carry.

#pragma once

namespace kestrin {

// A participant was added to the production (by an editor or a pick list); no userInfo.
inline constexpr char TRParticipantAddedNotification[] = "tarvoParticipantAddedNotification";
// A crew member's record or membership was edited; userInfo[kParticipantUUIDKey] holds the
// person's key and userInfo[kUnitParticipantUUIDKey] the membership's (empty when none).
inline constexpr char TRParticipantChangedNotification[] = "tarvoParticipantChangedNotification";
// A participant's name, e-mail, phone, title or notify method changed;
// userInfo[kParticipantUUIDKey] holds its key (empty for a saved participant).
inline constexpr char TRParticipantNameChangedNotification[] =
    "tarvoParticipantNameChangedNotification";
// A membership moved to another department; no userInfo.
inline constexpr char TRParticipantDepartmentChangedNotification[] =
    "tarvoParticipantDepartmentChangedNotification";
// A photo was dropped or cleared: userInfo[kParticipantUUIDKey] holds a production participant's
// key, or userInfo[kMasterParticipantUUIDKey] a saved participant's.
inline constexpr char TRParticipantPhotoChangedNotification[] =
    "tarvoParticipantPhotoChangedNotification";
// The crew of a unit, or a person's place on its strips, changed; userInfo[kUnitUUIDKey]
// (calendar_notifications.h) holds the unit's key.
inline constexpr char TRUnitParticipantChangedNotification[] =
    "tarvoUnitParticipantChangedNotification";
// A person joined or left a unit; userInfo[kParticipantUUIDKey] holds the person's key.
inline constexpr char TRUnitParticipantAddedRemovedNotification[] =
    "tarvoUnitParticipantAddedRemovedNotification";
// The contact data of a participant, saved participant or actor were replaced from the online
// account information; userInfo[kParticipantUUIDKey] holds the record's key.
inline constexpr char TRContactDataChangedNotification[] = "tarvoContactDataChangedNotification";

inline constexpr char kParticipantUUIDKey[] = "participantUUID";
inline constexpr char kMasterParticipantUUIDKey[] = "masterParticipantUUID";
inline constexpr char kUnitParticipantUUIDKey[] = "unitParticipantUUID";

}  // namespace kestrin
