/*
 * Builds lists about a scene or a character and tests a new name against the other characters.
 * Each function reads records through the repositories and filters them in memory. What differs is
 * ownership: RetainedRecords serves reads that end with the call, while the element list uses a
 * plain RecordList because its rows pass on to the caller.
 */
#include "kestrin/cast/character_lists.h"

#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/participant.h"

#include <QSet>

namespace kestrin {

RecordList<Character> getCharactersForSceneUUID(Production& production, const QString& sceneUUID) {
    RetainedRecords<CharacterInScene> links(production);
    retainCharacterInScenesForSceneUUID(production, links.list(), sceneUUID);
    RecordList<Character> characters;
    for (const auto& link : links) {
        const qint64 kind = link->characterInSceneType();
        if (kind != kCharacterOnScreen && kind != kCharacterOffScreen) {
            continue;
        }
        // The lookup may find no record; such a link adds nothing, so the result holds no null
        // entries.
        if (auto character = getRecordForUUID<Character>(production, link->characterUUID())) {
            characters.push_back(std::move(character));
        }
    }
    return characters;
}

void retainCharacterElementDepartmentsForList(Production& production,
                                              std::vector<CharacterElementListEntry>& list,
                                              const QString& characterUUID) {
    RecordList<CharacterElementDepartment> rows;
    retainCharacterElementDepartmentsForCharacterUUID(production, rows, characterUUID);
    sortWithComparison(rows, sortByDepartmentSortOrderElementTitle);

    const auto user = production.currentUser();
    const QString userDepartment = user ? user->departmentUUID() : QString();
    QSet<QString> listed;
    // Headings already in the caller's list are counted as listed, so appending to a filled list
    // doesn't repeat a department.
    for (const auto& entry : list) {
        if (const auto* department = std::get_if<DepartmentPtr>(&entry)) {
            listed.insert((*department)->departmentUUID());
        }
    }
    RecordList<CharacterElementDepartment> skipped;
    for (const auto& row : rows) {
        // A row without an owner is shown to everyone. With no current user the department is
        // empty, so every owned row is skipped.
        if (!row->departmentOwnerUUID().isEmpty() && row->departmentOwnerUUID() != userDepartment) {
            skipped.push_back(row);
            continue;
        }
        const auto department = getRecordForUUID<Department>(production, row->departmentUUID());
        if (department && !listed.contains(department->departmentUUID())) {
            listed.insert(department->departmentUUID());
            list.emplace_back(department);
        }
        list.emplace_back(row);
    }
    // Skipped rows never reach the caller, so the use each one holds is given back here.
    releaseRecords(production, skipped, false);
}

bool okayToChangeCharacterName(Production& production, const Character& character,
                               const QString& newName) {
    RetainedRecords<Character> characters(production);
    characters.retainAll();
    const QString& episode = character.episodeUUID();
    for (const auto& other : characters) {
        if (other->characterUUID() == character.characterUUID()) {
            continue;
        }
        // For a character of episode 1, one of episode 2 is passed over, while those of episode 1
        // and series-wide ones are compared. A series-wide character is compared with all.
        if (!episode.isEmpty() && other->episodeUUID() != episode &&
            !other->episodeUUID().isEmpty()) {
            continue;
        }
        if (other->characterName() == newName) {
            return false;
        }
    }
    return true;
}

}  // namespace kestrin
