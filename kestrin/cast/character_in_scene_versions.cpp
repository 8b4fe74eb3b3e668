// Links of a character to scenes of every version.

#include "kestrin/cast/character_in_scene_versions.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

// No join to tblScene, so links to scenes of older versions come back too. Ordering by rowid gives
// repeated reads of the same rows the same order.
const FinderText kForCharacterInEveryVersion(
    "SELECT CharacterInSceneUUID FROM tblCharacterInScene WHERE CharacterUUID = ? AND "
    "DeletedFlag = 0 ORDER BY rowid");

}  // namespace

void retainCharacterInScenesForCharacterUUIDInEveryVersion(Production& production,
                                                           RecordList<CharacterInScene>& list,
                                                           const QString& characterUUID) {
    retainRecords(production, list, Query(kForCharacterInEveryVersion, {characterUUID}));
}

}  // namespace kestrin
