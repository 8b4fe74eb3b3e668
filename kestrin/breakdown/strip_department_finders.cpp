/*
 * Finds live sections by owning department and live element rows by character, and sorts element
 * rows by title. The finders hand their query to the repository, which fills the caller's list;
 * the sort reorders such a list in place and looks up the elements through the production each row
 * belongs to.
 */
#include "kestrin/breakdown/strip_department_finders.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/records/element.h"

#include <utility>
#include <vector>

namespace kestrin {

namespace {

const FinderText kStripDepartmentsForOwner(
    "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND "
    "StripDepartmentOwnerDepartmentUUID = ? AND DeletedFlag = 0");
// The placeholders are filled by position, section first and character second, so the order of the
// values in the query below must match.
const FinderText kElementsOfSectionForCharacter(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE StripDepartmentUUID = "
    "? AND CharacterUUID = ? AND DeletedFlag = 0");
const FinderText kElementsForCharacter(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE CharacterUUID = ? AND "
    "DeletedFlag = 0");

// A row with no production, or whose element is not found, gets an empty title and so sorts before
// the titled rows.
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
    // The owner is matched by equality, so a section whose owner column is NULL is not found.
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

void sortByElementTitle(RecordList<StripDepartmentElement>& rows) {
    if (rows.size() < 2) {
        return;
    }
    // Each row's title read once, then the rows sorted along with their titles.
    std::vector<std::pair<QString, StripDepartmentElementPtr>> titled;
    // Titles are looked up here once per row, not in the comparison, where each row would be
    // looked up repeatedly.
    titled.reserve(rows.size());
    for (auto& row : rows) {
        // std::move is only a cast, so the title is read from an intact row in whichever order the
        // arguments are evaluated; the pointer moves when the pair is built. From here until the
        // last loop the list holds emptied pointers.
        titled.emplace_back(elementTitle(*row), std::move(row));
    }
    mergeSort(titled, [](const auto& later, const auto& earlier) {
        // Strictly less, so equal titles do not change places: "Axe" followed by "axe" stays in
        // that order.
        return QString::compare(later.first, earlier.first, Qt::CaseInsensitive) < 0;
    });
    // Sorting keeps the number of pairs, so each emptied slot gets a row back.
    for (std::size_t index = 0; index < titled.size(); ++index) {
        rows[index] = std::move(titled[index].second);
    }
}

}  // namespace kestrin
