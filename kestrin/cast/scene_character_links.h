// The scenes window's writes of a scene's cast one at a time: a new character made from a name in
// the script, a character put into the scene as non-speaking, and the kind of a link (on screen,
// off screen, non-speaking) changed in its row. Each is a unit of work of its own; a failed write
// leaves the records as the file holds them (a new one without a key).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_in_scene.h"

#include <QString>

namespace kestrin {

// Inserts the new character, as made by its caller, with a new key. False when the write failed.
bool insertCharacterForScene(Production& production, const CharacterPtr& character);
// A non-speaking link of the character to the scene, inserted and cached with one use for the
// caller; none when the insert failed.
CharacterInScenePtr linkCharacterToScene(Production& production, const QString& sceneUUID,
                                         const QString& characterUUID);
// The link's CharacterInSceneType.
bool setCharacterInSceneType(Production& production, const CharacterInScenePtr& link,
                             qint64 characterInSceneType);

}  // namespace kestrin
