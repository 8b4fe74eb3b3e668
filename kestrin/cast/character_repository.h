// Characters of a production: the number-and-name text, the number order and the characters of
// an episode.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"

#include <QString>

namespace kestrin {

// "12 - ANNA": number and name joined by " - ".
QString characterNumberName(const Character& character);
// By the numbers' leading integers; two numbers without one (or both 0) as texts ignoring case;
// otherwise what remains without the digits at either end, ignoring case: 3 < 12 < 12A < 12B.
int sortByCharacterNumber(const Character& first, const Character& second);

// The live characters whose EpisodeUUID is the episode ("" gives the series-wide characters).
void retainCharactersForEpisodeUUID(Production& production, RecordList<Character>& list,
                                    const QString& episodeUUID);

}  // namespace kestrin
