// Characters marked on set for a shoot day (tblCharacterOnSet, one of the continuity tables): the
// finders by shoot day and by character. Each adds live rows, one use each, in table order.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character_on_set.h"

#include <QString>

namespace kestrin {

void retainCharacterOnSetsForStripBoardDayUUID(Production& production,
                                               RecordList<CharacterOnSet>& list,
                                               const QString& stripBoardDayUUID);
// Spelt "Onsets", as this finder always was.
void retainCharacterOnsetsForCharacterUUID(Production& production, RecordList<CharacterOnSet>& list,
                                           const QString& characterUUID);

}  // namespace kestrin
