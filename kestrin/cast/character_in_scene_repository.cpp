#include "kestrin/cast/character_in_scene_repository.h"

#include "kestrin/cast/character_repository.h"

namespace kestrin {

namespace {

const FinderText kCharacterInScenesForScene(
    "SELECT CharacterInSceneUUID FROM tblCharacterInScene WHERE SceneUUID = ?");
const FinderText kCharacterInScenesForCharacter(
    "SELECT tblCharacterInScene.CharacterInSceneUUID FROM tblCharacterInScene JOIN tblScene ON "
    "tblScene.SceneUUID = tblCharacterInScene.SceneUUID WHERE tblCharacterInScene.CharacterUUID "
    "= ? AND tblScene.CurrentVersionFlag = 1");

}  // namespace

int sortByCharacterNumber(const CharacterInScene& first, const CharacterInScene& second) {
    Production* production = first.production();
    if (!production) {
        return 0;
    }
    const auto a = getRecordForUUID<Character>(*production, first.characterUUID());
    if (!a) {
        return 0;
    }
    const auto b = getRecordForUUID<Character>(*production, second.characterUUID());
    const Character missing;
    return sortByCharacterNumber(*a, b ? *b : missing);
}

void retainCharacterInScenesForSceneUUID(Production& production, RecordList<CharacterInScene>& list,
                                         const QString& sceneUUID) {
    retainRecords(production, list, Query(kCharacterInScenesForScene, {sceneUUID}));
}

void retainCharacterInScenesForCharacterUUID(Production& production,
                                             RecordList<CharacterInScene>& list,
                                             const QString& characterUUID) {
    retainRecords(production, list, Query(kCharacterInScenesForCharacter, {characterUUID}));
}

}  // namespace kestrin
