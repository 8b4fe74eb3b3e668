// The head shot an actor's row of the call-sheet panes shows.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"

#include <QImage>
#include <QPixmap>

namespace tarvo {

// The side of the head shot on a cast or extra actor row.
constexpr int kActorRowHeadShotSide = 26;

// A head shot brought to the row's size once, when the row is read (null stays null).
QImage rowSizedHeadShot(const QImage& image);
// The actor's head shot at the row's size, read with the row; null when the actor has none. A
// head shot whose attachment is gone is forgotten on the actor.
QImage actorRowHeadShot(kestrin::Production& production, kestrin::Actor& actor);
// What the row paints: the head shot, or the generic user image for a null one.
QPixmap actorRowHeadShotPixmap(const QImage& headShot);

}  // namespace tarvo
