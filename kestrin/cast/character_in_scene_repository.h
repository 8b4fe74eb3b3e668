// Links of characters to scene versions (on screen, off screen or non-speaking): their orders,
// copy and titles, their finders by scene and by character, the count of a character's scenes,
// and the clean-up that takes a character off the strips of a scene when its last link there
// goes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/character_in_scene.h"

#include <QHash>
#include <QString>
#include <optional>

namespace kestrin {

// The kind of a link (CharacterInSceneType); 0 is not set.
enum CharacterInSceneKind : qint64 {
    kCharacterOnScreen = 1,
    kCharacterOffScreen = 2,
    kCharacterNonSpeaking = 3,
};

// "ONSCREEN", "OFFSCREEN" or "NONSPEAKING" through the localized strings; "" for any other kind.
QString titleForCharacterInSceneType(qint64 characterInSceneType);

// The links' characters by number / by name, and the links' scenes by scene order. Each answers 0
// when the first link's character or scene can't be found; a missing second one compares as an
// empty record.
int sortByCharacterNumber(const CharacterInScene& first, const CharacterInScene& second);
int sortByCharacterName(const CharacterInScene& first, const CharacterInScene& second);
int sortBySceneSortOrder(const CharacterInScene& first, const CharacterInScene& second);
// Takes the other link's scene, character and kind (marked dirty); key and DeletedFlag stay.
void copyFromCharacterInScene(CharacterInScene& target, const CharacterInScene& source);

// The scene version's live links of every kind, unordered.
void retainCharacterInScenesForSceneUUID(Production& production, RecordList<CharacterInScene>& list,
                                         const QString& sceneUUID);
// The scene version's live non-speaking links.
void retainNonSpeakingCharacterInScenesForSceneUUID(Production& production,
                                                    RecordList<CharacterInScene>& list,
                                                    const QString& sceneUUID);
// The character's live links to current scene versions, unordered.
void retainCharacterInScenesForCharacterUUID(Production& production,
                                             RecordList<CharacterInScene>& list,
                                             const QString& characterUUID);
// The same limited to live current scenes of live script revisions of the episode.
void retainCharacterInScenesForCharacterUUIDForEpisodeUUID(Production& production,
                                                           RecordList<CharacterInScene>& list,
                                                           const QString& characterUUID,
                                                           const QString& episodeUUID);

// The number of distinct live current scenes the character is linked to; 0 when the count fails.
qint64 totalScenesForCharacterUUID(Production& production, const QString& characterUUID);
// The same count for every character that has one, read in one grouped query (a character
// without live links has no entry); nothing when the query fails.
std::optional<QHash<QString, qint64>> totalScenesForCharacters(Production& production);

// Before a link is deleted: when no other live link of its scene names its character, takes the
// character off every strip that carries the scene, unless another live scene of that strip still
// has the character, and announces CastChanges::stripCharactersChanged after the unit's commit
// for each strip it took the character off. One transaction inside the unit; gives whether every
// write was done (nothing is when not). The caller counts the answer on the unit.
bool removeCharacterFromStripsForDeletedCharacterInScene(Production& production,
                                                         const CharacterInScene& link,
                                                         UnitOfWork& work);
// Soft-deletes the link under the empty delete group and drops it from the cache; no strip is
// touched and nothing is posted. Gives whether the delete was written.
bool deleteCharacterInScene(Production& production, const CharacterInScenePtr& link);

}  // namespace kestrin
