/*
 * Finds, tests, deletes and orders the rows that tie an element to a character in a department.
 * The finders and tests hand a constant SQL text and its keys to the shared query helpers, and
 * each text filters on DeletedFlag = 0, so deleted rows are neither listed nor counted. The delete
 * brings the parts together: it walks the character's strip rows, removes bookings through one
 * cascade, then deletes the row in that same cascade. The comparison reads nothing itself and only
 * needs a production from one of its two rows.
 */
#include "kestrin/breakdown/character_element_department_repository.h"

#include "kestrin/breakdown/breakdown_ordering.h"
#include "kestrin/breakdown/scene_location_element_department_repository.h"
#include "kestrin/breakdown/strip_booking_removal.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/strips/strip_character_repository.h"

namespace kestrin {

namespace {

const FinderText kCharacterDepartmentsForCharacter(
    "SELECT CharacterElementDepartmentUUID FROM tblCharacterElementDepartment WHERE CharacterUUID "
    "= ? AND DeletedFlag = 0");
const FinderText kForCharacterForDepartment(
    "SELECT CharacterElementDepartmentUUID FROM tblCharacterElementDepartment WHERE CharacterUUID "
    "= ? AND DepartmentUUID = ? AND DeletedFlag = 0");
// Not narrowed by department: an element a character has in two departments comes back as two
// rows.
const FinderText kCharacterDepartmentsForElement(
    "SELECT CharacterElementDepartmentUUID FROM tblCharacterElementDepartment WHERE ElementUUID = "
    "? AND DeletedFlag = 0");
const FinderText kCountForCharacterElementDepartment(
    "SELECT COUNT(CharacterElementDepartmentUUID) FROM tblCharacterElementDepartment WHERE "
    "CharacterUUID = ? AND ElementUUID = ? AND DepartmentUUID = ? AND DeletedFlag = 0");
// Leaves the character out on purpose. If two characters have the element in the department the
// count is 2, and after one of those rows is deleted it is 1, so the answer stays yes.
const FinderText kCharacterElementDepartmentCountForElementDepartment(
    "SELECT COUNT(CharacterElementDepartmentUUID) FROM tblCharacterElementDepartment WHERE "
    "ElementUUID = ? AND DepartmentUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainCharacterElementDepartmentsForCharacterUUID(Production& production,
                                                       RecordList<CharacterElementDepartment>& list,
                                                       const QString& characterUUID) {
    retainRecords(production, list, Query(kCharacterDepartmentsForCharacter, {characterUUID}));
}

void retainCharacterElementDepartmentsForCharacterUUIDForDepartmentUUID(
    Production& production, RecordList<CharacterElementDepartment>& list,
    const QString& characterUUID, const QString& departmentUUID) {
    retainRecords(production, list,
                  Query(kForCharacterForDepartment, {characterUUID, departmentUUID}));
}

void retainCharacterElementDepartmentsForElementUUID(Production& production,
                                                     RecordList<CharacterElementDepartment>& list,
                                                     const QString& elementUUID) {
    retainRecords(production, list, Query(kCharacterDepartmentsForElement, {elementUUID}));
}

// The keys must follow the order of the placeholders: character, element, department. All three
// are plain strings, so a swapped pair would still compile and simply match no row.
bool characterElementDepartmentExistsForCharacterUUIDForElementUUIDForDepartmentUUID(
    Production& production, const QString& characterUUID, const QString& elementUUID,
    const QString& departmentUUID) {
    return countIsPositive(production, kCountForCharacterElementDepartment,
                           {characterUUID, elementUUID, departmentUUID});
}

bool characterElementDepartmentExistsForElementUUIDForDepartmentUUID(
    Production& production, const QString& elementUUID, const QString& departmentUUID) {
    return countIsPositiveOrInUse(production, kCharacterElementDepartmentCountForElementDepartment,
                                  {elementUUID, departmentUUID});
}

// The row is read first because its character, element and department decide which bookings go.
// Bookings and row share one cascade, so neither is left deleted without the other.
bool deleteCharacterElementDepartmentUUID(Production& production,
                                          const QString& characterElementDepartmentUUID) {
    const auto row =
        retainRecordForUUID<CharacterElementDepartment>(production, characterElementDepartmentUUID);
    // A key that finds no row counts as success, so repeating a delete does no harm and starts no
    // cascade.
    if (!row) {
        return true;
    }
    // The cascade deletes lists, so the single row is wrapped in one. Being declared before the
    // cascade, the list also outlives it.
    RetainedRecords<CharacterElementDepartment> held(production,
                                                     RecordList<CharacterElementDepartment>{row});
    CascadeTransaction cascade(production, stringWithUUID(), "the delete of a character's element");
    RetainedRecords<StripCharacter> stripCharacters(production);
    retainStripCharactersForCharacterUUID(production, stripCharacters.list(), row->characterUUID());
    // Only the first booking found goes; further ones of the character there stay.
    for (const auto& stripCharacter : stripCharacters) {
        removeFirstBookingOnStrip(
            cascade, production, stripCharacter->stripUUID(), row->departmentUUID(),
            row->elementUUID(), row->characterUUID(), [&] {
                // Asks by element and department only, not by strip. It is passed as a callable
                // that captures by reference, so it must be run during the call and not kept.
                return sceneLocationElementDepartmentExistsForElementUUIDForDepartmentUUID(
                    production, row->elementUUID(), row->departmentUUID());
            });
    }
    // The loop gathers no results of its own; the answer of the commit stands for the bookings and
    // the row together.
    cascade.deleteAll(held);
    return cascade.commit();
}

int sortByDepartmentSortOrderElementTitle(const CharacterElementDepartment& first,
                                          const CharacterElementDepartment& second) {
    // Either row may lack a production, so the second one's serves when the first has none; with
    // neither, the rows compare as equal.
    Production* production = first.production() ? first.production() : second.production();
    if (!production) {
        return 0;
    }
    return compareDepartmentSortOrderThenElementTitle(*production, first.departmentUUID(),
                                                      first.elementUUID(), second.departmentUUID(),
                                                      second.elementUUID());
}

}  // namespace kestrin
