// The user's master character types (tblMasterCharacterType of the master database), from which
// every new production receives its types: the defaults of a new one, its order, and the tests
// and look-ups of the master type editor.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/records/master_character_type.h"

#include <QString>

namespace kestrin {

// A new master type: FirstNumber 1, texts empty, nothing dirty.
MasterCharacterTypePtr newMasterCharacterType();

// SortOrder ascending; never "same" (an equal sort order answers 1).
int sortBySortOrder(const MasterCharacterType& receiver, const MasterCharacterType& other);

// Whether another master type, soft-deleted or not, has exactly this title. A failed count is
// logged and answers no.
bool masterCharacterTypeExistsWithTitleExceptUUID(MasterData& masterData, const QString& title,
                                                  const QString& exceptUUID);
// The highest SortOrder of the live master types; 0 when none is above 0.
qint64 maxMasterCharacterTypeSortOrder(MasterData& masterData);
// The first live master type whose title matches ignoring case; none when none. No use is held
// for the caller.
MasterCharacterTypePtr masterCharacterTypeForTitle(MasterData& masterData, const QString& title);

}  // namespace kestrin
