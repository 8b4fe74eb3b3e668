// Deleting a character with everything that hangs on it, as one user action, what such a delete
// takes with it, and whether nothing names the character (the characters list offers the delete
// whatever this answers, and says in its question what the delete takes).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>

namespace kestrin {

// Whether nothing live names the character: no link to a scene, no strip row, no element of its
// own and no element row of a strip breakdown. A count that fails answers no, so nothing is
// deleted on a guess.
bool characterCanBeDeletedForCharacterUUID(Production& production, const QString& characterUUID);

// Soft-deletes under one new delete group, in one transaction: the character's links to current
// scenes, its strip rows, its own elements, its attachments and notes, then the character; strip
// department elements that name it keep their row with the character cleared. A key of no live
// character deletes what still names it. Gives whether all was written; nothing is written when
// not, nor for an empty key, which names nothing.
bool deleteCharacterUUID(Production& production, const QString& characterUUID);

// What deleting a live character takes with it: the current scenes it is in, the live strips that
// carry it and how many of those stand on a live day of a live stripboard. A count that fails
// counts 0.
struct CharacterDeletionReach {
    qint64 scenes = 0;
    qint64 strips = 0;
    qint64 scheduledStrips = 0;

    bool takesAnything() const { return scenes > 0 || strips > 0; }
};
CharacterDeletionReach characterDeletionReach(Production& production, const QString& characterUUID);

// The delete of deleteCharacterUUID in the caller's unit, announced once the unit commits: the
// characters as a whole, the character's strips, and each strip that lost it, so that every open
// list, board and strip window reads them again.
bool deleteCharacter(Production& production, const QString& characterUUID, UnitOfWork& work);

}  // namespace kestrin
