// The rules of the add-character sheet, apart from its widgets: the number it proposes for a new
// character of a type (after the type's highest number, from the type's first number, in a series
// episode also from the production's starting episode number), the checks of Save, and the new
// character.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_type.h"

#include <QString>

namespace tarvo {

enum class AddCharacterRefusal { None, NumberEmpty, NameEmpty, NumberTaken, NameTaken };

// The number the sheet proposes: one after the highest number of the type's characters (of the
// series and the episode, when a series episode with a key is given), the type's suffix after it.
QString proposedCharacterNumber(kestrin::Production& production, const kestrin::CharacterType& type,
                                const QString& episodeUUID);
// The first check that fails, in this order: empty number, empty name, a number another character
// has (in a series: a series-wide one or one of the episode), a name another character has.
AddCharacterRefusal checkNewCharacter(kestrin::Production& production, const QString& number,
                                      const QString& name, const QString& episodeUUID);
// The new character, inserted; none when the insert failed.
kestrin::CharacterPtr insertNewCharacter(kestrin::Production& production,
                                         const kestrin::CharacterType& type,
                                         const QString& episodeUUID, const QString& number,
                                         const QString& name);

}  // namespace tarvo
