// Characters put into and taken out of a scene with the strips made for the whole scene, and an
// import's new characters numbered. Each runs in the caller's unit of work; the notifications
// follow its commit.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"

#include <QString>

namespace kestrin {

// The production's first number for an episode's own characters.
qint64 startingEpisodeCharacterNumber(Production& production);

// Puts each chosen candidate (an unsaved link) into the scene, and its character with the
// character's elements (on the departments each strip has) onto each strip of the scene made for
// the whole scene that lacks it. A character that joined the scene meanwhile is not linked twice.
bool addChosenCharactersToScene(Production& production, const Scene& scene,
                                const RecordList<CharacterInScene>& candidates,
                                const Participant& user, UnitOfWork& work);
// Takes the link out of the scene: its character leaves the scene's strips when no other link of
// the scene holds it; the link is deleted and leaves the cache.
bool removeCharacterFromScene(Production& production, const CharacterInScenePtr& link,
                              UnitOfWork& work);
// An import's new characters become characters of the episode, each saved, before the user
// chooses series-wide or episode for each.
bool assignCharactersToEpisode(const RecordList<Character>& characters, const QString& episodeUUID,
                               UnitOfWork& work);
// Numbers an import's new characters after the user chose series-wide or episode for each:
// series-wide ones after the highest series-wide number, then the episode's after the highest
// number of the episode (or the starting number), each saved.
bool numberNewCharacters(Production& production, const QString& episodeUUID,
                         const RecordList<Character>& characters, UnitOfWork& work);

}  // namespace kestrin
