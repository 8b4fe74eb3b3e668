// Deleting a character with everything that hangs on it, as one user action.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Soft-deletes under one new delete group, in one transaction: the character's links to current
// scenes, its strip links, its own elements, its attachments and notes, then the character; strip
// department elements that name it keep their row with the character cleared. Gives whether all
// was written (nothing is when not).
bool deleteCharacterUUID(Production& production, const QString& characterUUID);

}  // namespace kestrin
