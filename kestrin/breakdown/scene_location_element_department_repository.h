// Set elements by department (tblSceneLocationElementDepartment): an element that belongs to a set
// under one department, which the add-element sheet also books on every strip whose scenes play
// at the set. The existence tests, the finders by set and of recurring elements, the order by
// department then element title, and the delete that takes the set's booking off those strips.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene_location_element_department.h"

#include <QString>

namespace kestrin {

// Whether a live row has the set, element and department; no when it can't be asked.
bool sceneLocationElementDepartmentExistsForSceneLocationUUIDForElementUUIDForDepartmentUUID(
    Production& production, const QString& sceneLocationUUID, const QString& elementUUID,
    const QString& departmentUUID);
// Whether a live row of any set has the element and department. It keeps a character element's
// delete from taking strip bookings away, so when it can't be asked it is logged and answers yes.
bool sceneLocationElementDepartmentExistsForElementUUIDForDepartmentUUID(
    Production& production, const QString& elementUUID, const QString& departmentUUID);

// The set's live rows, one use each, unordered.
void retainSceneLocationElementDepartmentsForSceneLocationUUID(
    Production& production, RecordList<SceneLocationElementDepartment>& list,
    const QString& sceneLocationUUID);
// The live rows whose element is live and recurring, whether or not their set still exists.
void retainSceneLocationElementDepartmentsForRecurringElements(
    Production& production, RecordList<SceneLocationElementDepartment>& list);

// Under one new delete group, one transaction: on each live strip with a live scene at the row's
// set, the first live booking of the row's element without a character (the one the set made) in
// the strip's section of the row's department, unless a live character element carries the
// element in that department; then the row itself. Bookings of characters stay, and so do the
// sections. Nothing for a key without a live row. Gives whether everything was written (a failed
// write undoes it all and is logged); once committed, announces sceneLocationElementsChanged
// with the set's key.
bool deleteSceneLocationElementDepartmentUUID(Production& production,
                                              const QString& sceneLocationElementDepartmentUUID);

// The departments' SortOrder, then the element titles ignoring case (0 when both are equal).
int sortByDepartmentSortOrderElementTitle(Production& production,
                                          const SceneLocationElementDepartment& receiver,
                                          const SceneLocationElementDepartment& other);

}  // namespace kestrin
