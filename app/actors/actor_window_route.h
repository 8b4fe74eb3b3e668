// The actor window's route: how any view opens the window of an actor, and the argument keys the
// window reads back.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

inline constexpr WindowIdentifier kActorsWindow{"Actors", "actorsWindowController",
                                                "ActorsWindowController"};
inline constexpr WindowIdentifier kActorWindow{"Actor", "actorWindowController",
                                               "ActorWindowController"};
inline constexpr WindowIdentifier kExtrasCastingWindow{
    "ExtrasCasting", "extrasCastingWindowController", "ExtrasCastingWindowController"};

inline constexpr char kActorUUIDArgument[] = "actorUUID";
inline constexpr char kShowMissingEmailMessageArgument[] = "showMissingEmailMessage";

// The actor's window, one per actor; `showMissingEmailMessage` asks it, new or already open, to
// tell when the actor has no e-mail address.
WindowRoute actorWindowRoute(const QString& actorUUID, bool showMissingEmailMessage);

}  // namespace tarvo
