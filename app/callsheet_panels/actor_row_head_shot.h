// The head shot an actor's row of the call-sheet panes shows.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"

#include <QPixmap>

namespace tarvo {

// The side of the head shot on a cast or extra actor row.
constexpr int kActorRowHeadShotSide = 26;

// The actor's head shot at the row's size; a head shot whose attachment is gone is forgotten on
// the actor and the generic user image shows, as it does for an actor without one.
QPixmap actorRowHeadShot(kestrin::Production& production, kestrin::Actor& actor);

}  // namespace tarvo
