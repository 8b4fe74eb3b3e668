// The links of a character to scenes in every script version, not only the current ones: what a
// merge of two characters moves, so that no live link is left naming the merged character.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character_in_scene.h"

#include <QString>

namespace kestrin {

// The character's live links to scenes of every version, in table order.
void retainCharacterInScenesForCharacterUUIDInEveryVersion(Production& production,
                                                           RecordList<CharacterInScene>& list,
                                                           const QString& characterUUID);

}  // namespace kestrin
