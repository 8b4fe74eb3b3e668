// Names of the notifications about actors, posted by the actor views on the default notification
// centre (availability changes use the calendar's). The sender is the changed record where there
// is one.

#pragma once

namespace kestrin {

// The actor's fields changed; the sender is the Actor (its key also in userInfo[kActorUUIDKey]).
// The name ends in "Notication", as it always has.
inline constexpr char TRActorChangedNotication[] = "tarvoActorChangedNotication";
// The saved actor changed; the sender is the MasterActor.
inline constexpr char TRMasterActorChangedNotification[] = "tarvoMasterActorChangedNotification";
inline constexpr char TRActorSAGChangedNotification[] = "tarvoActorSAGChangedNotification";
// The sender is the Actor or MasterActor whose photo may have changed.
inline constexpr char TRActorPhotoChangedNotification[] = "tarvoActorPhotoChangedNotification";
inline constexpr char TRCharacterRolesChangedNotification[] =
    "tarvoCharacterRolesChangedNotification";
// Actors were booked on an extra type; the sender is the ExtraType. Its value is its name.
inline constexpr char TRActorCastAsExtraNotification[] = "TRActorCastAsExtraNotification";
inline constexpr char kActorUUIDKey[] = "actorUUID";

}  // namespace kestrin
