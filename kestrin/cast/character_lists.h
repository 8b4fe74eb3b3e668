// Lists about one character or scene that views show: the speaking characters of a scene, the
// character's own elements grouped under their departments, and the test whether a character may
// take a new name.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/department.h"

#include <QString>
#include <variant>
#include <vector>

namespace kestrin {

// One entry of a character's element list: a department heading or one of its element rows.
using CharacterElementListEntry = std::variant<DepartmentPtr, CharacterElementDepartmentPtr>;

// The characters of the scene's on-screen and off-screen links, in the links' order (a character
// once per link); non-speaking links and links whose character is gone are left out. No use is
// held for the caller.
RecordList<Character> getCharactersForSceneUUID(Production& production, const QString& sceneUUID);

// Appends the character's element rows by department order and element title, each department
// once before its first row; rows owned by a department other than the current user's are left
// out, and a row whose department can't be found follows the rows before it without a heading.
// Each appended row holds one use (give them back with releaseRecords); departments hold none.
void retainCharacterElementDepartmentsForList(Production& production,
                                              std::vector<CharacterElementListEntry>& list,
                                              const QString& characterUUID);

// Whether no other live character that could meet this one (the same episode or the whole series;
// every character for a series-wide one) already has exactly the new name.
bool okayToChangeCharacterName(Production& production, const Character& character,
                               const QString& newName);

}  // namespace kestrin
