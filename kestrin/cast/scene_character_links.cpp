/*
 * Writes a scene's characters and links singly, each call opening and finishing its own unit of
 * work, so these functions are not meant to be combined into one larger change.
 */
#include "kestrin/cast/scene_character_links.h"

#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/record_change.h"

namespace kestrin {

bool insertCharacterForScene(Production& production, const CharacterPtr& character) {
    return inUnitOfItsOwn(production, [&](UnitOfWork& work) { return work.insert(character); });
}

CharacterInScenePtr linkCharacterToScene(Production& production, const QString& sceneUUID,
                                         const QString& characterUUID) {
    auto link = std::make_shared<CharacterInScene>();
    link->setSceneUUID(sceneUUID);
    link->setCharacterUUID(characterUUID);
    link->setCharacterInSceneType(kCharacterNonSpeaking);
    // The link object is handed out only when it was stored; after a failure the caller gets
    // nothing to show.
    return insertAndCacheAlone(production, link) ? link : nullptr;
}

bool setCharacterInSceneType(Production& production, const CharacterInScenePtr& link,
                             qint64 characterInSceneType) {
    // The new value is set inside the callback, not beforehand, so that the helper controls when
    // the record changes and can undo it if the write fails.
    return writeRecordChangeAlone(production, link, [&](CharacterInScene& record) {
        record.setCharacterInSceneType(characterInSceneType);
    });
}

}  // namespace kestrin
