// What the strip editor writes when the user confirms an edit that touches several records:
// scenes added to or taken from the strip, a new phase or strip type, characters with their
// element rows, characters put into the strip's scenes, a copy made off any board, a move to the
// boneyard. Each is one transaction: all or nothing. A failure is logged by the data layer,
// leaves the shown strip as it is stored and gives false; the editor then tells the user and
// shows the strip again. Notifications go out only after a commit.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_script_part.h"

#include <QString>
#include <QStringList>

namespace tarvo {

// Adds the scenes in order: each gets the next part number of its scene; the title grows by
// ", <number>" or ", <number> pt<n+1>" when the scene has n main strips, and a scene's one other
// main strip titled with the bare number becomes "<number> pt1". A strip without scenes takes its
// heading (INT/EXT, set, day/night) from the first scene.
bool addScenesToStrip(kestrin::Production& production, kestrin::Strip& strip,
                      const kestrin::RecordList<kestrin::Scene>& scenes);
// Takes the scenes off the strip (its title and heading stay).
bool removeScenesFromStrip(kestrin::Production& production, kestrin::Strip& strip,
                           const QStringList& sceneUUIDs);

// The strip moves to the phase and leaves every stripboard.
bool changeStripPhase(kestrin::Production& production, kestrin::Strip& strip,
                      const QString& phaseUUID);
// The strip's departments become the group's: kept ones keep their elements and lose their crew,
// the others go with their elements and crew, missing ones are added; on each active board of
// the strip the members of the board's unit in each department are booked, only those holding
// one of the group's roles when it has any (the file owner counting as head when a member).
bool changeStripType(kestrin::Production& production, kestrin::Strip& strip,
                     const QString& departmentGroupUUID, const kestrin::Participant* user);

// Characters put on the strip, each with the element rows of its standing elements on the
// strip's departments that do not hold them yet (owned by the user).
bool addCharactersToStrip(kestrin::Production& production, const kestrin::Strip& strip,
                          const kestrin::RecordList<kestrin::Character>& characters,
                          const kestrin::Participant& user);
// Whether any of the characters is missing from any of the scenes.
bool charactersMissingFromScenes(kestrin::Production& production,
                                 const kestrin::RecordList<kestrin::Scene>& scenes,
                                 const kestrin::RecordList<kestrin::Character>& characters);
// Puts the characters that are missing into each scene as non-speaking.
bool addCharactersToScenes(kestrin::Production& production,
                           const kestrin::RecordList<kestrin::Scene>& scenes,
                           const kestrin::RecordList<kestrin::Character>& characters);

// A new extra of each strip with the type, required number, preparation minutes and notes of the
// extra given.
bool copyStripExtraToStrips(kestrin::Production& production, const kestrin::StripExtra& extra,
                            const kestrin::RecordList<kestrin::Strip>& strips);

// The strip's highlights become the parts given (their ranges in each part's selections): the
// stored ones are deleted and the given ones written anew.
bool saveStripHighlights(kestrin::Production& production, const kestrin::Strip& strip,
                         const kestrin::RecordList<kestrin::StripScriptPart>& parts);

// A copy of the strip on no board (a further part of its scenes); none when it failed.
kestrin::StripPtr copyStripOffBoard(kestrin::Production& production, const kestrin::Strip& strip);
// The strip leaves the board for its unscheduled strips.
bool moveStripToBoneyard(kestrin::Production& production, const QString& stripUUID,
                         const QString& stripBoardUUID);

}  // namespace tarvo
