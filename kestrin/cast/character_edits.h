// The character editors' writes of one character: its fields as the editor changes them, its
// episode (none for a series-wide character), and a new character. Each runs in the caller's unit
// of work; a character is touched before it changes, so a rollback puts it back as the file holds
// it. A new character joins the cache once the caller has committed (addInsertedRecord).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/character.h"

#include <QString>
#include <functional>

namespace kestrin {

bool changeCharacter(UnitOfWork& work, const CharacterPtr& character,
                     const std::function<void(Character&)>& change);
// An empty episode makes the character series-wide.
bool setCharacterEpisode(UnitOfWork& work, const CharacterPtr& character,
                         const QString& episodeUUID);

struct NewCharacter {
    QString characterNumber;
    QString characterName;
    QString characterTypeUUID;
    // Kept only in a series production.
    QString episodeUUID;
};
// Null when the insert failed (the unit is doomed).
CharacterPtr addCharacter(Production& production, UnitOfWork& work, const NewCharacter& values);
// A character numbered after the highest number of the production, without a name.
CharacterPtr addNextNumberedCharacter(Production& production, UnitOfWork& work);

}  // namespace kestrin
