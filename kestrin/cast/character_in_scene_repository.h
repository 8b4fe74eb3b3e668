// Links of characters to scene versions (on screen, off screen or non-speaking), their number
// order and their finders by scene and by character.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character_in_scene.h"

#include <QString>

namespace kestrin {

// The kind of a link (CharacterInSceneType).
enum CharacterInSceneKind : qint64 {
    kCharacterOnScreen = 1,
    kCharacterOffScreen = 2,
    kCharacterNonSpeaking = 3,
};

// The links' characters by number; 0 when the first link's character can't be found.
int sortByCharacterNumber(const CharacterInScene& first, const CharacterInScene& second);

// The scene version's live links of every kind, unordered.
void retainCharacterInScenesForSceneUUID(Production& production, RecordList<CharacterInScene>& list,
                                         const QString& sceneUUID);
// The character's live links to current scene versions, unordered.
void retainCharacterInScenesForCharacterUUID(Production& production,
                                             RecordList<CharacterInScene>& list,
                                             const QString& characterUUID);

}  // namespace kestrin
