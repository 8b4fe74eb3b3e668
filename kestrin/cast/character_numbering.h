// The highest character numbers from which new characters are numbered: over the whole production
// or an episode (numbers made of digits only), and over the characters of one type (suffixed
// numbers too). None of them reads the numbering setting or the type's FirstNumber.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/character_type.h"

#include <QString>

namespace kestrin {

// The highest leading integer among the live characters' numbers that neither begin nor end with
// a letter (12 and 12-3 count, 100X and X1 do not); 0 when there is none.
qint64 maxCharacterNumber(Production& production);
// The same over the live characters of the episode.
qint64 maxCharacterNumberForEpisodeUUID(Production& production, const QString& episodeUUID);
// The highest leading integer among the numbers of the type's live characters, in every episode
// (100X counts as 100); 0 when none.
qint64 maxCharacterNumberForCharacterType(Production& production,
                                          const CharacterType& characterType);
// The same over the type's characters of the episode and the series-wide ones (with "", the
// series-wide ones alone).
qint64 maxCharacterNumberForCharacterTypeForEpisodeUUID(Production& production,
                                                        const CharacterType& characterType,
                                                        const QString& episodeUUID);

}  // namespace kestrin
