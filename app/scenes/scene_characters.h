// The characters of a scene: the character a name selected in the script names (or a new one,
// numbered by its type, series-wide or of the scene's episode), the characters chosen in the
// "Select Characters" sheet put into the scene and onto its whole-scene strips with their
// breakdown elements, a character taken out of the scene and its strips, and the numbering of the
// characters an import brought into a series.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"

#include <QString>

namespace tarvo {

// The answers to the offer to create a character the production lacks.
enum class NewCharacterKind {
    SingleProduction,  // "Yes" in a single production
    SeriesWide,        // "Series Character"
    EpisodeOnly,       // "This Episode Only"
};

// The number of a new character: `highest` is the highest leading integer among the characters
// it is numbered after (0 for none). A typed character of a single production, or of one episode,
// starts at the type's first number; a series-wide one at 1. An episode character of a type that
// starts at 1 starts at the production's starting episode number instead (when the episode has a
// key). The type's suffix follows the number.
QString numberForNewCharacter(NewCharacterKind kind, qint64 highest, bool typed,
                              qint64 typeFirstNumber, const QString& suffix,
                              qint64 startingEpisodeNumber, bool episodeHasKey);

// The episode of a scene in a series: the episode of its script revision; "" otherwise.
QString episodeUUIDOfScene(kestrin::Production& production, const kestrin::Scene& scene);
// A new character of the name (upper-cased), of the first character type (none in a production
// without types), numbered as numberForNewCharacter says; none when the insert failed.
kestrin::CharacterPtr createCharacterForScene(kestrin::Production& production,
                                              const kestrin::Scene& scene, const QString& name,
                                              NewCharacterKind kind);
// A non-speaking link of the character to the scene, inserted and cached with one use; none when
// the insert failed.
kestrin::CharacterInScenePtr linkCharacterToScene(kestrin::Production& production,
                                                  const kestrin::Scene& scene,
                                                  const QString& characterUUID);

// The candidates of the "Select Characters" sheet: an unsaved, non-speaking link for every
// character the scene lacks (all of a single production; a series' series-wide ones and the
// scene's episode's), by type order and number.
kestrin::RecordList<kestrin::CharacterInScene> candidateCharactersForScene(
    kestrin::Production& production, const kestrin::Scene& scene);
// The characters of `all` that `before` lacks (an import's new characters).
kestrin::RecordList<kestrin::Character> newCharactersOfImport(
    const kestrin::RecordList<kestrin::Character>& all,
    const kestrin::RecordList<kestrin::Character>& before);
}  // namespace tarvo
