/*
 * Answers whether set elements exist, fills lists of them, and deletes one together with the strip
 * bookings it brought about. The delete is the involved part: it loads the row, finds the strips
 * of the row's set, has the matching booking taken off each, deletes the row and commits, all
 * through one cascade. Listeners hear of the change only after the commit has succeeded.
 */
#include "kestrin/breakdown/scene_location_element_department_repository.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/breakdown_ordering.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/strip_booking_removal.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/strip_repository.h"

namespace kestrin {

namespace {

const FinderText kCountForSetElementDepartment(
    "SELECT COUNT(SceneLocationElementDepartmentUUID) FROM tblSceneLocationElementDepartment WHERE "
    "SceneLocationUUID = ? AND ElementUUID = ? AND DepartmentUUID = ? AND DeletedFlag = 0");
const FinderText kSceneLocationElementDepartmentCountForElementDepartment(
    "SELECT COUNT(SceneLocationElementDepartmentUUID) FROM tblSceneLocationElementDepartment WHERE "
    "ElementUUID = ? AND DepartmentUUID = ? AND DeletedFlag = 0");
const FinderText kSceneLocationElementDepartmentForSet(
    "SELECT SceneLocationElementDepartmentUUID FROM tblSceneLocationElementDepartment WHERE "
    "SceneLocationUUID = ? AND DeletedFlag = 0");
// A row drops out as soon as its element is soft-deleted or no longer recurring, even though the
// row itself is still live. DeletedFlag carries the table name because both joined tables have
// that column.
const FinderText kForRecurringElements(
    "SELECT SceneLocationElementDepartmentUUID FROM tblSceneLocationElementDepartment INNER JOIN "
    "tblElement ON tblElement.ElementUUID = tblSceneLocationElementDepartment.ElementUUID WHERE "
    "tblElement.RecurringFlag = 1 AND tblElement.DeletedFlag = 0 AND "
    "tblSceneLocationElementDepartment.DeletedFlag = 0");

}  // namespace

bool sceneLocationElementDepartmentExistsForSceneLocationUUIDForElementUUIDForDepartmentUUID(
    Production& production, const QString& sceneLocationUUID, const QString& elementUUID,
    const QString& departmentUUID) {
    return countIsPositive(production, kCountForSetElementDepartment,
                           {sceneLocationUUID, elementUUID, departmentUUID});
}

bool sceneLocationElementDepartmentExistsForElementUUIDForDepartmentUUID(
    Production& production, const QString& elementUUID, const QString& departmentUUID) {
    return countIsPositiveOrInUse(production,
                                  kSceneLocationElementDepartmentCountForElementDepartment,
                                  {elementUUID, departmentUUID});
}

void retainSceneLocationElementDepartmentsForSceneLocationUUID(
    Production& production, RecordList<SceneLocationElementDepartment>& list,
    const QString& sceneLocationUUID) {
    retainRecords(production, list,
                  Query(kSceneLocationElementDepartmentForSet, {sceneLocationUUID}));
}

void retainSceneLocationElementDepartmentsForRecurringElements(
    Production& production, RecordList<SceneLocationElementDepartment>& list) {
    retainRecords(production, list, Query(kForRecurringElements));
}

bool deleteSceneLocationElementDepartmentUUID(Production& production,
                                              const QString& sceneLocationElementDepartmentUUID) {
    const auto row = retainRecordForUUID<SceneLocationElementDepartment>(
        production, sceneLocationElementDepartmentUUID);
    // Without a row there is nothing to delete, which counts as success and sends no signal.
    // Repeating a delete that has already gone through therefore gives true again.
    if (!row) {
        return true;
    }
    // Takes over the use that the retain call above took, so every return below gives it back. The
    // row has to stay held to the end, since its set, element and department are read in the loop
    // and its set once more after the commit.
    RetainedRecords<SceneLocationElementDepartment> held(
        production, RecordList<SceneLocationElementDepartment>{row});
    // The fresh UUID is the delete group shared by the bookings and the row, which marks them as
    // parts of one delete.
    CascadeTransaction cascade(production, stringWithUUID(), "the delete of a set element");
    RetainedRecords<Strip> strips(production);
    // Strips are found by the set alone, so some of them may have no booking of this element.
    retainStripsForSceneLocationUUID(production, strips.list(), row->sceneLocationUUID());
    // The set booked the element without a character; a character's booking of it is the
    // character's and stays.
    for (const auto& strip : strips) {
        // Works strip by strip: with three strips at the set, up to three bookings go, one from
        // each. The cascade is passed along so that these removals are committed or undone
        // together with the row.
        removeFirstBookingOnStrip(
            cascade, production, strip->key(), row->departmentUUID(), row->elementUUID(), QString(),
            [&] {
                // Given as a callback, so the removal itself decides whether to ask. When a live
                // character element has the same element and department the answer is yes and the
                // booking stays; the strip plays no part in the answer.
                return characterElementDepartmentExistsForElementUUIDForDepartmentUUID(
                    production, row->elementUUID(), row->departmentUUID());
            });
    }
    cascade.deleteAll(held);
    // After a failed commit the bookings and the row are as they were, so returning here keeps
    // listeners from reloading for a change that did not happen.
    if (!cascade.commit()) {
        return false;
    }
    Q_EMIT production.changes<BreakdownChanges>().sceneLocationElementsChanged(
        row->sceneLocationUUID());
    return true;
}

int sortByDepartmentSortOrderElementTitle(Production& production,
                                          const SceneLocationElementDepartment& receiver,
                                          const SceneLocationElementDepartment& other) {
    // The row has no title or sort order of its own, only keys, so production is passed along for
    // the comparison to look them up.
    return compareDepartmentSortOrderThenElementTitle(production, receiver.departmentUUID(),
                                                      receiver.elementUUID(),
                                                      other.departmentUUID(), other.elementUUID());
}

}  // namespace kestrin
