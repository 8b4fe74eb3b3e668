/*
 * Finds the highest number in use among a set of characters. Each public function picks the set
 * with its finder, holds it in a RetainedRecords and passes it to highestLeadingNumber, whose flag
 * decides whether numbers with a letter at either end count. The result is the highest in use, not
 * the next free number.
 */
#include "kestrin/cast/character_numbering.h"

#include "kestrin/cast/character_repository.h"

#include <algorithm>

namespace kestrin {

namespace {

bool beginsOrEndsWithLetter(const QString& number) {
    // The test for empty comes first because front and back need at least one character.
    return !number.isEmpty() && (number.front().isLetter() || number.back().isLetter());
}

// For 7, 12-3 and 100X the answer is 12 with digitsOnly and 100 without. Starting from 0 means
// that an empty set gives 0 and a negative number never wins.
qint64 highestLeadingNumber(const RetainedRecords<Character>& characters, bool digitsOnly) {
    qint64 highest = 0;
    for (const auto& character : characters) {
        const QString& number = character->characterNumber();
        if (digitsOnly && beginsOrEndsWithLetter(number)) {
            continue;
        }
        highest = std::max(highest, leadingCharacterNumber(number));
    }
    return highest;
}

}  // namespace

qint64 maxCharacterNumber(Production& production) {
    RetainedRecords<Character> characters(production);
    characters.retainAll();
    return highestLeadingNumber(characters, true);
}

qint64 maxCharacterNumberForEpisodeUUID(Production& production, const QString& episodeUUID) {
    RetainedRecords<Character> characters(production);
    retainCharactersForEpisodeUUID(production, characters.list(), episodeUUID);
    return highestLeadingNumber(characters, true);
}

qint64 maxCharacterNumberForCharacterType(Production& production,
                                          const CharacterType& characterType) {
    RetainedRecords<Character> characters(production);
    retainCharactersForCharacterTypeUUID(production, characters.list(),
                                         characterType.characterTypeUUID());
    // Suffixed numbers count here, since a type's suffix is part of its characters' numbers.
    return highestLeadingNumber(characters, false);
}

qint64 maxCharacterNumberForCharacterTypeForEpisodeUUID(Production& production,
                                                        const CharacterType& characterType,
                                                        const QString& episodeUUID) {
    RetainedRecords<Character> characters(production);
    retainSeriesAndEpisodeCharactersForCharacterTypeUUIDForEpisodeUUID(
        production, characters.list(), characterType.characterTypeUUID(), episodeUUID);
    return highestLeadingNumber(characters, false);
}

}  // namespace kestrin
