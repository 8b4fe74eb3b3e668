#include "kestrin/breakdown/character_element_department_repository.h"

#include "kestrin/crew/department_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"

namespace kestrin {

namespace {

const FinderText kCharacterElementDepartmentsForCharacter(
    "SELECT CharacterElementDepartmentUUID FROM tblCharacterElementDepartment WHERE CharacterUUID "
    "= ?");

template <class R>
std::shared_ptr<R> lookUp(const CharacterElementDepartment& row, const QString& key) {
    Production* production = row.production();
    return production ? getRecordForUUID<R>(*production, key) : nullptr;
}

}  // namespace

void retainCharacterElementDepartmentsForCharacterUUID(Production& production,
                                                       RecordList<CharacterElementDepartment>& list,
                                                       const QString& characterUUID) {
    retainRecords(production, list,
                  Query(kCharacterElementDepartmentsForCharacter, {characterUUID}));
}

int sortByDepartmentSortOrderElementTitle(const CharacterElementDepartment& first,
                                          const CharacterElementDepartment& second) {
    const auto departmentA = lookUp<Department>(first, first.departmentUUID());
    const auto departmentB = lookUp<Department>(second, second.departmentUUID());
    const Department missing;
    const int departments =
        sortBySortOrder(departmentA ? *departmentA : missing, departmentB ? *departmentB : missing);
    if (departments != 0) {
        return departments;
    }
    const auto elementA = lookUp<Element>(first, first.elementUUID());
    const auto elementB = lookUp<Element>(second, second.elementUUID());
    const int titles =
        QString::compare(elementA ? elementA->title() : QString(),
                         elementB ? elementB->title() : QString(), Qt::CaseInsensitive);
    return (titles > 0) - (titles < 0);
}

}  // namespace kestrin
