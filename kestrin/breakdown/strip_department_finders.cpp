#include "kestrin/breakdown/strip_department_finders.h"

#include "kestrin/records/element.h"

namespace kestrin {

namespace {

const FinderText kStripDepartmentsForOwner(
    "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND "
    "StripDepartmentOwnerDepartmentUUID = ? AND DeletedFlag = 0");
const FinderText kElementsOfSectionForCharacter(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE StripDepartmentUUID = "
    "? AND CharacterUUID = ? AND DeletedFlag = 0");
const FinderText kElementsForCharacter(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE CharacterUUID = ? AND "
    "DeletedFlag = 0");

QString elementTitle(const StripDepartmentElement& row) {
    Production* production = row.production();
    if (!production) {
        return QString();
    }
    const auto element = getRecordForUUID<Element>(*production, row.elementUUID());
    return element ? element->title() : QString();
}

}  // namespace

void retainStripDepartmentsForStripUUIDOwnerDepartmentUUID(Production& production,
                                                           RecordList<StripDepartment>& list,
                                                           const QString& stripUUID,
                                                           const QString& ownerDepartmentUUID) {
    retainRecords(production, list,
                  Query(kStripDepartmentsForOwner, {stripUUID, ownerDepartmentUUID}));
}

void retainStripDepartmentElementsForStripDepartmentUUIDForCharacterUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID, const QString& characterUUID) {
    retainRecords(production, list,
                  Query(kElementsOfSectionForCharacter, {stripDepartmentUUID, characterUUID}));
}

void retainStripDepartmentElementsForCharacterUUID(Production& production,
                                                   RecordList<StripDepartmentElement>& list,
                                                   const QString& characterUUID) {
    retainRecords(production, list, Query(kElementsForCharacter, {characterUUID}));
}

int sortByElementTitle(const StripDepartmentElement& first, const StripDepartmentElement& second) {
    const int result =
        QString::compare(elementTitle(first), elementTitle(second), Qt::CaseInsensitive);
    return (result > 0) - (result < 0);
}

}  // namespace kestrin
