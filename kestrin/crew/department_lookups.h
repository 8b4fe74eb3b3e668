// The production's departments beyond the sort orders and master copy of department_repository.h:
// the look-ups by title, the duplicate-title and in-use checks of the departments window, the next
// sort order, the departments of a shoot day, a strip or a stripboard, the departments with
// above-the-line titles, and the one department per back-of-call-sheet column. Retains hand out
// live departments, each once, and set no order.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/master_department.h"

#include <QString>

namespace kestrin {

// The titles without regard to case: -1, 0 or 1.
int sortByTitle(const Department& receiver, const Department& other);
int sortByTitle(const MasterDepartment& receiver, const MasterDepartment& other);

// The departments whose title is exactly the given one (case and blanks count).
void retainDepartmentForTitle(Production& production, RecordList<Department>& list,
                              const QString& title);
// Every live department by SortOrder; the list holds the records without a counted use.
RecordList<Department> getAllDepartments(Production& production);
// Whether deleting the department would orphan what names it: a live strip department, strip,
// location, unit membership, strip department element, character element link, or a live
// participant's own department (without which the participant drops out of the crew lists). A
// check that can't be made, or an empty key, counts as "in use".
bool departmentInUseForDepartmentUUID(Production& production, const QString& departmentUUID);
// Whether another live department has the title, both upper-cased (blanks count).
bool departmentExistsWithTitleExceptForDepartmentUUID(Production& production, const QString& title,
                                                      const QString& departmentUUID);
// The largest SortOrder of the live departments; 0 when none is above 0.
qint64 maxDepartmentSortOrder(Production& production);

// Each department that has a live strip department holding a live element on a strip placed on
// the shoot day; without the element condition; not yet on the strip.
void retainDistinctDepartmentsWithElementsForStripBoardDayUUID(Production& production,
                                                               RecordList<Department>& list,
                                                               const QString& stripBoardDayUUID);
void retainDistinctDepartmentsForStripBoardDayUUID(Production& production,
                                                   RecordList<Department>& list,
                                                   const QString& stripBoardDayUUID);
void retainDepartmentsNotInStripUUID(Production& production, RecordList<Department>& list,
                                     const QString& stripUUID);
// Each department with a live above-the-line title.
void retainAboveTheLineDepartments(Production& production, RecordList<Department>& list);
// Each department with a live strip department holding a live element, on a live strip placed
// on a live shoot day of the stripboard.
void retainDepartmentsWithElementsInStripBoardUUID(Production& production,
                                                   RecordList<Department>& list,
                                                   const QString& stripBoardUUID);
// Sets BackOfCallSheetColumn to 0 on every other live department that holds the column, so at
// most one department begins each column of the printed crew listing. Gives whether every row was
// written.
[[nodiscard]] bool clearDepartmentsWithCallSheetBackColumnExceptForDepartmentUUID(
    Production& production, qint64 column, const QString& departmentUUID);

}  // namespace kestrin
