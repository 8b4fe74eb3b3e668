// The breakdown of a scene as a breakdown view lists it: a blank character entry, each character
// of the scene followed by its elements per department, then each breakdown department of the
// scene with its elements and its notes. A scene without departments first gets the production's
// default breakdown departments (made from the user's master list).

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/note.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"

#include <QString>
#include <variant>
#include <vector>

namespace kestrin {

// One character of the scene in one department: from the character's own elements (with
// departmentUUID; the rows carry no use) and from the scene's elements tied to it (with
// stripDepartment when the item starts there; those rows carry one use each).
struct CharacterSceneDepartment {
    QString characterInSceneUUID;
    QString characterUUID;  // the listing leaves it empty: the link names the character
    QString departmentUUID;
    StripDepartmentPtr stripDepartment;
    RecordList<CharacterElementDepartment> characterElements;
    RecordList<StripDepartmentElement> stripDepartmentElements;
    QString deparmentAndElements;  // "Wardrobe: Coat, Hat, Scarf"
};

// The heading entry before a department's notes ("Notes").
struct BreakdownNotesHeading {};

// An entry of the list. The Character is the blank first entry; links, departments, elements and
// notes carry one use each for the caller, except departments made for the scene by this call.
using BreakdownEntity =
    std::variant<CharacterPtr, CharacterInScenePtr, CharacterSceneDepartment, StripDepartmentPtr,
                 StripDepartmentElementPtr, BreakdownNotesHeading, NotePtr>;

// Appends the scene's breakdown entries; notes are the public ones and those private to the user.
// Departments made for a scene without any are inserted in one transaction; false when that
// failed (nothing is appended then).
bool retainBreakdownEntitiesForSceneUUID(Production& production,
                                         std::vector<BreakdownEntity>& entities,
                                         const QString& sceneUUID, MasterData& masterData,
                                         const QString& tarvoSystemUserUUID);
// Gives back the uses the entries carry.
void releaseBreakdownEntities(Production& production, std::vector<BreakdownEntity>& entities);

}  // namespace kestrin
