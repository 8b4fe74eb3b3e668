// The finders of breakdown elements (tblElement) beyond the repository template: by department
// and ownership (an element whose DepartmentUUID is empty is global, else its department's own),
// by bookings on strips, shoot days, stripboards and scenes, by links and kit; the title and
// in-use tests, and the cost of the elements scheduled on a stripboard.
//
// Retain finders count one use per element they add; get finders count none and sort by title.
// Every finder reads live rows only, of every table it joins.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/element.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

namespace kestrin {

// Elements whose DepartmentUUID is empty or the department.
void retainElementsGlobalOrOwnedByDepartmentUUID(Production& production, RecordList<Element>& list,
                                                 const QString& departmentUUID);
// The same, less the elements booked on the strip.
void retainElementsGlobalOrOwnedByDepartmentUUIDNotInStripUUID(Production& production,
                                                               RecordList<Element>& list,
                                                               const QString& departmentUUID,
                                                               const QString& stripUUID);
// Global or owner-department elements that list the department among their default departments.
void retainElementsGlobalOrOwnedByDepartmentUUIDForDepartmentUUID(
    Production& production, RecordList<Element>& list, const QString& ownerDepartmentUUID,
    const QString& departmentUUID);
// Global or owner-department elements without any default department.
void retainElementsNotInAnyDepartmentGlobalOrOwnedByDepartmentUUID(Production& production,
                                                                   RecordList<Element>& list,
                                                                   const QString& departmentUUID);
// Every global or owner-department element, retained once into the list, sorted out by default
// department: the elements of each department by its UUID (in no particular order) and those
// without any, in the order the database gives them. Two queries for all departments instead of
// one per department.
struct ElementsByDefaultDepartment {
    QHash<QString, RecordList<Element>> departments;
    RecordList<Element> inNoDepartment;
};
ElementsByDefaultDepartment retainElementsByDefaultDepartmentGlobalOrOwnedByDepartmentUUID(
    Production& production, RecordList<Element>& list, const QString& ownerDepartmentUUID);

// Elements booked for the call sheet (IncludeOnCallSheetFlag 1) in sections of the department of
// the strips placed on the shoot day.
void retainDistinctElementsForDepartmentUUIDForStripBoardDayUUID(Production& production,
                                                                 RecordList<Element>& list,
                                                                 const QString& departmentUUID,
                                                                 const QString& stripBoardDayUUID);
// Elements booked in any section of the strips placed on the shoot day.
void retainDistinctElementsForStripBoardDayUUID(Production& production, RecordList<Element>& list,
                                                const QString& stripBoardDayUUID);
// Elements booked in sections of the department of the strips placed on the stripboard's days,
// each once, in no set order.
void retainDistinctElementsForStripBoardUUIDForDepartmentUUID(Production& production,
                                                              RecordList<Element>& list,
                                                              const QString& stripBoardUUID,
                                                              const QString& departmentUUID);
// Elements booked on the strips that hold the scene.
void retainElementsForSceneUUID(Production& production, RecordList<Element>& list,
                                const QString& sceneUUID);

// Every element but the given one and those it links to, by Title in byte order (capitals first).
void retainElementsNotLinkedToElementUUID(Production& production, RecordList<Element>& list,
                                          const QString& elementUUID);
// The same, only elements whose DepartmentUUID is the department (empty: the global ones).
void retainElementsNotLinkedToElementUUIDForDepartmentUUID(Production& production,
                                                           RecordList<Element>& list,
                                                           const QString& elementUUID,
                                                           const QString& departmentUUID);

void retainElementsInKit(Production& production, RecordList<Element>& list);
void retainElementsNotInKit(Production& production, RecordList<Element>& list);
void retainRecurringElements(Production& production, RecordList<Element>& list);

// Each element once that is booked in a section of the department on a strip other than the given
// one (none excluded for the empty UUID), by a booking that is global or the owner department's;
// by title.
RecordList<Element> getElementsLinkedToDepartmentUUIDExcludingStripUUIDOwnedByDepartmentUUID(
    Production& production, const QString& departmentUUID, const QString& stripUUID,
    const QString& ownerDepartmentUUID);
// One entry per booking on a strip other than the given one; by title.
RecordList<Element> getElementsExcludingStripUUID(Production& production, const QString& stripUUID);

// Whether an element, deleted or not, has the title apart from case; no when it can't be asked.
bool elementTitleExists(Production& production, const QString& title);
// CostUnits times Cost summed over every live booking and placement of the non-kit elements on
// the stripboard's live days; 0 without any, or when the sum can't be taken.
float totalCostOfElementsForStripBoardUUID(Production& production, const QString& stripBoardUUID);
// Whether a live booking, set element or character element names the element, asked in that
// order; yes, logged, when a count can't be taken (it guards the element's delete).
bool elementInUseForElementUUID(Production& production, const QString& elementUUID);
// The elements a live set element or character element names, and those of the file's elements a
// live booking names, from one query; none, logged, when the query failed (every element then
// counts as in use).
std::optional<QSet<QString>> elementUUIDsInUse(Production& production);

// The two productions' titles ignoring case.
int sortByTitle(const Production& receiver, const Production& other);

}  // namespace kestrin
