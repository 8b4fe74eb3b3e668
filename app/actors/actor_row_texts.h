// Texts of the rows that show an actor's work: a role the actor plays (with the episode in a
// series) and an availability window ("Unavailable:" with its dates and times). A strip's title is
// CharacterStripRowText::actorStripTitle.

#pragma once

#include "app/common/availability_window_text.h"
#include "kestrin/core/production.h"
#include "kestrin/records/character.h"
#include "kestrin/records/entity_availability_date.h"

#include <QString>

namespace tarvo {

class ActorRowTexts {
public:
    // The character's number and name, with "(<episode number>)" for an episode's character of
    // a series.
    static QString roleText(kestrin::Production& production, const kestrin::Character& character);

    using Availability = AvailabilityWindowText;
    static Availability availability(const kestrin::EntityAvailabilityDate& window);
};

}  // namespace tarvo
