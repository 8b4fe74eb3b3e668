// Operations of the character record: the number-and-name text and the orders in which lists of
// characters are shown (by number, name, type and episode). Each order answers -1 when the first
// belongs first, 1 when after and 0 for the same place; lists are sorted with the shared merge
// sort (sortWithComparison), never std::sort.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"

#include <QString>

namespace kestrin {

// "12 - ANNA": number and name joined by " - ".
QString characterNumberName(const Character& character);

// The integer at the head of a character number: blanks skipped, an optional sign, the digits up
// to the first other character; 0 when the text begins otherwise. Never overflows.
qint64 leadingCharacterNumber(const QString& characterNumber);

// The number without the digits at either end ("B" of "12B"), and without the letters at either
// end ("12" of "12B").
QString characterNumberWithoutEndDigits(const QString& number);
QString characterNumberWithoutEndLetters(const QString& number);

// Two character number texts by their leading integers; two numbers without one (or both 0) as
// texts ignoring case; otherwise what remains without the digits at either end, ignoring case:
// 3 < 12 < 12A < 12B.
int compareCharacterNumbers(const QString& first, const QString& second);
// The characters' numbers as compareCharacterNumbers orders them.
int sortByCharacterNumber(const Character& first, const Character& second);
// The names ignoring case.
int sortByCharacterName(const Character& first, const Character& second);
// The SortOrder of the characters' types (a type that is not found counts 0), then the numbers.
int sortByTypeCharacterNumber(const Character& first, const Character& second);
// Series-wide characters (EpisodeUUID "") first, by number; then the episodes' SortOrder (an
// episode that is not found counts 0), then the numbers.
int sortByEpisodeCharacterNumber(const Character& first, const Character& second);

// Sorts a list by sortByTypeCharacterNumber with each character's type looked up once.
void sortCharactersByTypeCharacterNumber(Production& production, RecordList<Character>& list);

}  // namespace kestrin
