// Deleting a character with everything that hangs on it, as one user action, and the test the
// character views ask before they offer the delete.

#pragma once

#include "kestrin/core/production.h"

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

}  // namespace kestrin
