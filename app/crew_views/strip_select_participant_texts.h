// The two lines of a row of the strip editor's pick-list sheet, for whichever kind of record it
// lists: a unit member (name, title), a character (number and name, with its episode in a
// production of several episodes; its actor), an extra, an actor, a scene (number, heading), a
// department or a strip (title, its first scene's heading).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/unit_participant.h"

#include <QString>

namespace tarvo {

struct StripSelectParticipantTexts {
    QString firstLine;
    QString secondLine;

    static StripSelectParticipantTexts forUnitParticipant(kestrin::Production& production,
                                                          const kestrin::UnitParticipant& member);
    static StripSelectParticipantTexts forCharacter(kestrin::Production& production,
                                                    const kestrin::Character& character);
    // The first line once the character changed: number and name, never the episode.
    static QString changedCharacterLine(const kestrin::Character& character);
    static StripSelectParticipantTexts forStripExtra(kestrin::Production& production,
                                                     const kestrin::StripExtra* extra);
    static StripSelectParticipantTexts forActor(const kestrin::Actor& actor);
    static StripSelectParticipantTexts forScene(const kestrin::Scene& scene);
    static StripSelectParticipantTexts forDepartment(const kestrin::Department& department);
    static StripSelectParticipantTexts forStrip(kestrin::Production& production,
                                                const kestrin::Strip& strip);
};

}  // namespace tarvo
