#include "kestrin/breakdown/element_deletion.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/element.h"
#include "kestrin/strips/strip_department_element_repository.h"

#include <QStringList>

namespace kestrin {

bool deleteElementForElementUUID(Production& production, const QString& elementUUID) {
    CascadeTransaction cascade(production, stringWithUUID(), "the delete of an element");

    RetainedRecords<CharacterElementDepartment> characterRows(production);
    retainCharacterElementDepartmentsForElementUUID(production, characterRows.list(), elementUUID);
    QStringList characters;
    for (const auto& row : characterRows) {
        characters.append(row->characterUUID());
    }
    cascade.deleteAll(characterRows);
    if (cascade.ok()) {
        for (const QString& character : characters) {
            Q_EMIT production.changes<BreakdownChanges>().characterElementsChanged(character);
        }
    }

    cascade.deleteRetained<ElementScriptPart>([&](RecordList<ElementScriptPart>& list) {
        retainElementScriptPartsForElementUUID(production, list, elementUUID);
    });
    cascade.deleteRetained<StripDepartmentElement>([&](RecordList<StripDepartmentElement>& list) {
        retainStripDepartmentElementsForElementUUID(production, list, elementUUID);
    });
    cascade.deleteRetained<ElementLink>([&](RecordList<ElementLink>& list) {
        retainElementLinksForLinkedFromElementUUID(production, list, elementUUID);
        retainElementLinksForLinkedElementUUID(production, list, elementUUID);
    });
    cascade.deleteRecordForUUID<Element>(elementUUID);
    return cascade.commit();
}

}  // namespace kestrin
