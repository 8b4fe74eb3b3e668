// Finders of the characters of a production: by name or alias, by number, by type, episode and
// actor, the uncast and recurring characters, and the characters of a stripboard or shoot day.
// Finders add live characters to the caller's list, one use each, none twice, in the order the
// database gives them unless they say otherwise; get... look-ups leave no use counted. Every value
// is bound.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/scene.h"
#include "kestrin/strips/character_record.h"

#include <QString>

namespace kestrin {

// The characters whose CharacterName equals the name in upper case.
void retainCharacterForName(Production& production, RecordList<Character>& list,
                            const QString& name);
// The same within one EpisodeUUID ("" the series-wide characters, or all of a single production).
void retainCharacterForNameForEpisodeUUID(Production& production, RecordList<Character>& list,
                                          const QString& name, const QString& episodeUUID);
// The character a name selected in the scene's script names: in a single production any character
// of the name (upper-cased), in a series a series-wide one first, then one of the episode of the
// scene's script revision. None when the production has none.
CharacterPtr characterForNameInScene(Production& production, const Scene& scene,
                                     const QString& name);
// What the script import maps a cue onto: every character of the upper-cased name among the
// series-wide ones, else (in a series) among the episode's; failing both, the first character
// whose AKA lists the name as it stands: among the episode's characters (pieces trimmed of blanks
// and tabs, in a series), then among the series-wide ones (pieces untrimmed).
void retainCharacterForNameOrAliasForEpisodeUUID(Production& production,
                                                 RecordList<Character>& list, const QString& name,
                                                 const QString& episodeUUID);
void retainCharacterForCharacterNumber(Production& production, RecordList<Character>& list,
                                       const QString& characterNumber);
void retainCharacterForCharacterNumberForEpisodeUUID(Production& production,
                                                     RecordList<Character>& list,
                                                     const QString& characterNumber,
                                                     const QString& episodeUUID);
// The first live character whose name equals the name unchanged, of the episode or series-wide.
CharacterPtr getCharacterForCharacterNameInEpisodeUUID(Production& production, const QString& name,
                                                       const QString& episodeUUID);

void retainCharactersForCharacterTypeUUID(Production& production, RecordList<Character>& list,
                                          const QString& characterTypeUUID);
void retainCharactersForCharacterTypeUUIDForEpisodeUUID(Production& production,
                                                        RecordList<Character>& list,
                                                        const QString& characterTypeUUID,
                                                        const QString& episodeUUID);
// The type's characters of the episode and the series-wide ones.
void retainSeriesAndEpisodeCharactersForCharacterTypeUUIDForEpisodeUUID(
    Production& production, RecordList<Character>& list, const QString& characterTypeUUID,
    const QString& episodeUUID);
// The live characters whose EpisodeUUID is the episode ("" gives the series-wide characters).
void retainCharactersForEpisodeUUID(Production& production, RecordList<Character>& list,
                                    const QString& episodeUUID);
void retainCharactersForActorUUID(Production& production, RecordList<Character>& list,
                                  const QString& actorUUID);
void retainUnCastCharacters(Production& production, RecordList<Character>& list);
void retainRecurringCharacters(Production& production, RecordList<Character>& list);
// The last live character, in table order, that the actor plays; none when none.
CharacterPtr getCharacterForActorUUID(Production& production, const QString& actorUUID);

// The distinct characters on live strips placed (live placements) on live days of the board.
void retainCharactersInStripBoardUUID(Production& production, RecordList<Character>& list,
                                      const QString& stripBoardUUID);
// The distinct characters with an actor on live strips placed on the shoot day.
void retainCharactersForStripBoardDayUUID(Production& production, RecordList<Character>& list,
                                          const QString& stripBoardDayUUID);
// The same for the characters without an actor.
void retainCharactersWithNoActorForStripBoardDayUUID(Production& production,
                                                     RecordList<Character>& list,
                                                     const QString& stripBoardDayUUID);

}  // namespace kestrin
