/*
 * Gathers the records that refer to one element and deletes them and the element through a single
 * cascade, tied to a unit of work that carries the notifications. Dependents are handed over type
 * by type and the element last; the cascade commits first, then the unit of work.
 */
#include "kestrin/breakdown/element_deletion.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/element.h"
#include "kestrin/strips/strip_department_element_repository.h"

namespace kestrin {

bool deleteElementForElementUUID(Production& production, const QString& elementUUID) {
    UnitOfWork work(production);
    CascadeTransaction cascade(production, stringWithUUID(), "the delete of an element");

    // These rows get a list of their own, unlike the other dependents, because their character
    // UUIDs are needed for the notifications as well as for the delete.
    RetainedRecords<CharacterElementDepartment> characterRows(production);
    retainCharacterElementDepartmentsForElementUUID(production, characterRows.list(), elementUUID);
    for (const auto& row : characterRows) {
        work.emitAfterCommit(&BreakdownChanges::characterElementsChanged, row->characterUUID());
    }
    cascade.deleteAll(characterRows);
    cascade.deleteRetained<ElementScriptPart>([&](RecordList<ElementScriptPart>& list) {
        retainElementScriptPartsForElementUUID(production, list, elementUUID);
    });
    cascade.deleteRetained<StripDepartmentElement>([&](RecordList<StripDepartmentElement>& list) {
        retainStripDepartmentElementsForElementUUID(production, list, elementUUID);
    });
    // Both directions go into one list, so a link is found whether the element is its source or
    // its target.
    cascade.deleteRetained<ElementLink>([&](RecordList<ElementLink>& list) {
        retainElementLinksForLinkedFromElementUUID(production, list, elementUUID);
        retainElementLinksForLinkedElementUUID(production, list, elementUUID);
    });
    cascade.deleteRecordForUUID<Element>(elementUUID);
    // The cascade's result goes to the unit of work before its commit, so a failed write keeps the
    // notifications from going out.
    work.check(cascade.commit());
    return work.commit();
}

}  // namespace kestrin
