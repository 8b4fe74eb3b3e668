/*
 * Lists a scene's breakdown for the current user's department, and takes one department's sections
 * out of the current scenes. The listing sorts the rows first and then walks them once, comparing
 * each row with the one before it to decide where a character or section goes in as a heading, so
 * the headings depend on the sort keeping related rows together. The removal runs in one cascade
 * transaction that stops at the first failed delete.
 */
#include "kestrin/scenes/scene_breakdown_sections.h"

#include "kestrin/breakdown/strip_department_element_ordering.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"

#include <optional>

namespace kestrin {

namespace {

// The department is matched against the row's own DepartmentUUID, not against the owner of its
// section. Both DeletedFlags are tested, so a live row in a deleted section stays out.
const FinderText kSceneRowsOwnedBy(
    "SELECT tblStripDepartmentElement.StripDepartmentElementUUID FROM tblStripDepartmentElement "
    "INNER JOIN tblStripDepartment ON tblStripDepartment.StripDepartmentUUID = "
    "tblStripDepartmentElement.StripDepartmentUUID WHERE tblStripDepartment.StripUUID = ? AND "
    "tblStripDepartmentElement.DepartmentUUID = ? AND tblStripDepartmentElement.DeletedFlag = 0 "
    "AND tblStripDepartment.DeletedFlag = 0");

}  // namespace

void retainStripDepartmentElementsForSceneUUID(Production& production, RecordList<Record>& list,
                                               const QString& sceneUUID) {
    const auto user = production.currentUser();
    const QString department = user ? user->departmentUUID() : QString();
    RetainedRecords<StripDepartmentElement> rows(production,
                                                 Query(kSceneRowsOwnedBy, {sceneUUID, department}));
    mergeSort(rows.list(), [&](const StripDepartmentElementPtr& later,
                               const StripDepartmentElementPtr& earlier) {
        return sortForSceneBreakdown(production, *later, *earlier) < 0;
    });
    // No character UUID is a null text, so the first row always opens its character's part.
    std::optional<QString> previousCharacter;
    QString previousDepartment;
    for (const auto& row : rows) {
        if (previousCharacter != row->characterUUID()) {
            if (!row->characterUUID().isEmpty()) {
                if (auto character =
                        retainRecordForUUID<Character>(production, row->characterUUID())) {
                    list.push_back(std::move(character));
                }
            }
            // A new character starts its departments afresh. If two characters in a row both have
            // Props rows, the list reads first character, Props, rows, second character, Props,
            // rows.
            previousDepartment.clear();
        }
        const auto section =
            getRecordForUUID<StripDepartment>(production, row->stripDepartmentUUID());
        const QString sectionDepartment = section ? section->departmentUUID() : QString();
        // Departments are compared, not section keys, so neighbouring rows from two sections of
        // one department share the first section's heading.
        if (sectionDepartment != previousDepartment) {
            if (auto held =
                    retainRecordForUUID<StripDepartment>(production, row->stripDepartmentUUID())) {
                list.push_back(std::move(held));
            }
        }
        // The list gets a use of its own for the row, apart from the one held by the local rows;
        // the caller gives it back.
        row->setUserCount(row->userCount() + 1);
        list.push_back(row);
        previousCharacter = row->characterUUID();
        previousDepartment = sectionDepartment;
    }
}

bool deleteStripDepartmentUUIDFromAllScenesWithDepartmentOwnerUUID(
    Production& production, const QString& modelStripDepartmentUUID,
    const QString& /*departmentOwnerUUID*/, const QString& deleteGroupUUID) {
    // The model section's own owner department picks the scenes' sections, not the argument.
    const auto model = getRecordForUUID<StripDepartment>(production, modelStripDepartmentUUID);
    if (!model) {
        return true;
    }
    CascadeTransaction cascade(production, deleteGroupUUID,
                               "the removal of a department from the scenes");
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrent(production, scenes.list());
    for (const auto& scene : scenes) {
        if (!cascade.ok()) {
            break;
        }
        const auto section = getStripDepartmentForStripUUIDForDepartmentUUIDOwnerDepartmentUUID(
            production, scene->key(), model->departmentUUID(),
            model->stripDepartmentOwnerDepartmentUUID());
        if (!section) {
            continue;
        }
        // The lookup can return the model section itself when it belongs to a scene. It is passed
        // over here because it is deleted after the loop, where notes and rows do not hold it
        // back.
        if (section->key() != model->key() && !anyNotesForEntityUUID(production, section->key()) &&
            !anyElementsForStripDepartmentUUID(production, section->key())) {
            cascade.require(deleteStripDepartmentforUUIDWithDeleteGroupUUID(
                production, section->key(), deleteGroupUUID));
        }
        releaseRecords(production, RecordList<StripDepartment>{section}, true);
    }
    scenes.release();
    // The model goes last, and only if the scenes' deletes succeeded.
    if (cascade.ok()) {
        cascade.require(deleteStripDepartmentforUUIDWithDeleteGroupUUID(production, model->key(),
                                                                        deleteGroupUUID));
        releaseRecords(production, RecordList<StripDepartment>{model}, true);
    }
    return cascade.commit();
}

}  // namespace kestrin
