// The photo shown in a person's rows (an actor, or a crew member): the thumbnail of the person's
// head-shot attachment. A reference to an attachment that is known to be missing or deleted is
// cleared and saved; one whose row could not be read is left alone, and the placeholder shows
// until the next read.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/participant.h"

#include <QImage>

namespace tarvo {

class ActorHeadShot {
public:
    // The actor's photo, or a null image for the placeholder.
    static QImage imageForActor(kestrin::Production& production, kestrin::Actor& actor);
    // The crew member's photo by the same rule.
    static QImage imageForParticipant(kestrin::Production& production,
                                      kestrin::Participant& participant);
};

}  // namespace tarvo
