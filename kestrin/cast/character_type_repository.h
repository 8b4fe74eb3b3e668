// Character types of a production (tblCharacterType): the pick list that groups characters and
// numbers them from FirstNumber with a suffix. The defaults of a new type, its order and its copy
// from the user's master type, and the tests and look-ups of the type editors and the set-up.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/master_character_type.h"

#include <QString>

namespace kestrin {

// The built-in type that the script import gives every character it makes; the same key in
// every production and master list.
inline constexpr char kScriptedCharactersTypeUUID[] = "0426f055-4d76-40fc-8810-a4bea2d54fb1";

// A new type: FirstNumber 1, texts empty, nothing dirty.
CharacterTypePtr newCharacterType();

// SortOrder ascending; never "same" (an equal sort order answers 1).
int sortBySortOrder(const CharacterType& receiver, const CharacterType& other);
// Takes the master type's key, title, first number, suffix and sort order without marking them
// dirty; ProductionUUID and DeletedFlag stay.
void copyFromMasterCharacterType(CharacterType& target, const MasterCharacterType& source);

// Whether a live character has the type. A count that fails is logged and answers yes, so a
// type is never deleted on a guess.
bool characterTypeInUseForCharacterTypeUUID(Production& production,
                                            const QString& characterTypeUUID);
// Whether another live type has exactly this title (case counts). A failed count is logged and
// answers no.
bool characterTypeExistsWithTitleExceptUUID(Production& production, const QString& title,
                                            const QString& exceptUUID);
// The highest SortOrder of the live types; 0 when none is above 0.
qint64 maxCharacterTypeSortOrder(Production& production);
// The number of live types; 0 when the count fails.
qint64 totalCharacterTypeRecords(Production& production);
// The type's title; "" when no live type has the key.
QString titleForCharacterTypeUUID(Production& production, const QString& characterTypeUUID);

}  // namespace kestrin
