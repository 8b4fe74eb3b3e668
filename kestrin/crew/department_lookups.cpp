/*
 * Answers questions about the production's departments in two ways. The retain functions let SQL
 * pick the keys and have retainRecords fill the caller's list, while the sorted list, the
 * duplicate-title check and the largest order load the live departments and work through them in
 * memory. The in-use check asks one table after another for rows that name the department. Only
 * the clearing of the call sheet column writes anything, saving each department it changes.
 */
#include "kestrin/crew/department_lookups.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/live_row_count.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/location.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/unit_participant.h"

namespace kestrin {

namespace {

// The title is compared as it stands, while the duplicate-title check below upper-cases both
// sides: "camera" finds no "Camera" here but counts as taken there.
const FinderText kDepartmentWithTitle("SELECT DepartmentUUID FROM tblDepartment WHERE Title = ?");
// A strip's departments and its place on the day meet through StripUUID; the strip's own row isn't
// read. The elements are tested with EXISTS, so five elements add no rows, and DISTINCT gives a
// department once even when two strips of the day both have it.
const FinderText kWithElementsOnDay(
    "SELECT DISTINCT tblStripDepartment.DepartmentUUID FROM tblStripDepartment INNER JOIN "
    "tblStripBoardDayStrip ON tblStripBoardDayStrip.StripUUID = tblStripDepartment.StripUUID "
    "WHERE tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 "
    "AND tblStripDepartment.DeletedFlag = 0 AND EXISTS (SELECT 1 FROM tblStripDepartmentElement "
    "WHERE tblStripDepartmentElement.StripDepartmentUUID = tblStripDepartment.StripDepartmentUUID "
    "AND tblStripDepartmentElement.DeletedFlag = 0)");
const FinderText kDepartmentsOnDay(
    "SELECT DISTINCT tblStripDepartment.DepartmentUUID FROM tblStripDepartment INNER JOIN "
    "tblStripBoardDayStrip ON tblStripBoardDayStrip.StripUUID = tblStripDepartment.StripUUID "
    "WHERE tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 "
    "AND tblStripDepartment.DeletedFlag = 0");
// A soft-deleted strip department doesn't count, so a department taken off the strip is offered
// again. NOT IN relies on the subquery giving no null key, since a null there would leave every
// department out.
const FinderText kNotInStrip(
    "SELECT DepartmentUUID FROM tblDepartment WHERE DeletedFlag = 0 AND DepartmentUUID NOT IN "
    "(SELECT DepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND DeletedFlag = 0)");
const FinderText kDepartmentParticipantTitleAboveTheLine(
    "SELECT DISTINCT DepartmentUUID FROM tblDepartmentParticipantTitle WHERE AboveTheLineFlag = 1 "
    "AND DeletedFlag = 0");
// The board is reached through its days, so a strip that is on no live day of the board adds
// nothing. A strip placed on two days is joined twice, which DISTINCT evens out.
const FinderText kWithElementsOnBoard(
    "SELECT DISTINCT tblStripDepartment.DepartmentUUID FROM tblStripDepartment INNER JOIN tblStrip "
    "ON tblStrip.StripUUID = tblStripDepartment.StripUUID INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripDepartment.StripUUID INNER JOIN tblStripBoardDay ON "
    "tblStripBoardDay.StripBoardDayUUID = tblStripBoardDayStrip.StripBoardDayUUID WHERE "
    "tblStripBoardDay.StripBoardUUID = ? AND tblStripBoardDay.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 AND tblStrip.DeletedFlag = 0 AND "
    "tblStripDepartment.DeletedFlag = 0 AND EXISTS (SELECT 1 FROM tblStripDepartmentElement "
    "WHERE tblStripDepartmentElement.StripDepartmentUUID = tblStripDepartment.StripDepartmentUUID "
    "AND tblStripDepartmentElement.DeletedFlag = 0)");
// The first parameter is the column and the second the department that keeps it; the values given
// to Query must follow that order.
const FinderText kInBackColumn(
    "SELECT DepartmentUUID FROM tblDepartment WHERE BackOfCallSheetColumn = ? AND "
    "DepartmentUUID <> ? AND DeletedFlag = 0");

}  // namespace

int sortByTitle(const Department& receiver, const Department& other) {
    return compareCaseInsensitive(receiver.title(), other.title());
}

int sortByTitle(const MasterDepartment& receiver, const MasterDepartment& other) {
    return compareCaseInsensitive(receiver.title(), other.title());
}

void retainDepartmentForTitle(Production& production, RecordList<Department>& list,
                              const QString& title) {
    retainRecords(production, list, Query(kDepartmentWithTitle, {title}));
}

RecordList<Department> getAllDepartments(Production& production) {
    RetainedRecords<Department> departments(production);
    departments.retainAll();
    // The list is copied out because the retaining object ends with this function.
    RecordList<Department> sorted = departments.list();
    mergeSort(sorted, [](const DepartmentPtr& later, const DepartmentPtr& earlier) {
        // True only when the later record has the smaller order. Two departments with the same
        // SortOrder give false whichever way round they are compared, so neither asks to go before
        // the other.
        return later->sortOrder() < earlier->sortOrder();
    });
    return sorted;
}

bool departmentInUseForDepartmentUUID(Production& production, const QString& departmentUUID) {
    if (departmentUUID.isEmpty()) {
        return true;
    }
    // In the order the checks are asked; the first row found (or check that fails) ends it.
    const struct {
        // A reference, so the rows below point at the tables' own definitions and copy none.
        const TableDef& table;
        int column;
    } checks[] = {
        {StripDepartment::tableDef(), StripDepartment::kDepartmentUUID},
        {Strip::tableDef(), Strip::kDepartmentUUID},
        {Location::tableDef(), Location::kDepartmentUUID},
        {UnitParticipant::tableDef(), UnitParticipant::kDepartmentUUID},
        {StripDepartmentElement::tableDef(), StripDepartmentElement::kDepartmentUUID},
        {CharacterElementDepartment::tableDef(), CharacterElementDepartment::kDepartmentUUID},
        {Participant::tableDef(), Participant::kDepartmentUUID},
    };
    for (const auto& check : checks) {
        if (liveRowsNameOrUnknown(production, check.table, check.column, departmentUUID)) {
            return true;
        }
    }
    return false;
}

bool departmentExistsWithTitleExceptForDepartmentUUID(Production& production, const QString& title,
                                                      const QString& departmentUUID) {
    RetainedRecords<Department> departments(production);
    departments.retainAll();
    // Upper-cased once, before the loop. With "camera" wanted, a live "Camera" matches because
    // both become "CAMERA".
    const QString wanted = title.toUpper();
    for (const auto& department : departments) {
        // Leaving out the department's own key lets it keep its title, or change only the case of
        // it, without being reported as its own duplicate.
        if (department->departmentUUID() != departmentUUID &&
            department->title().toUpper() == wanted) {
            return true;
        }
    }
    return false;
}

qint64 maxDepartmentSortOrder(Production& production) {
    RetainedRecords<Department> departments(production);
    departments.retainAll();
    // Starting from 0 sets the floor: orders 3, 7 and 5 give 7, while no departments, or only
    // negative orders, give 0. std::max needs both arguments of one type, so this must stay the
    // type that sortOrder() returns.
    qint64 largest = 0;
    for (const auto& department : departments) {
        largest = std::max(largest, department->sortOrder());
    }
    return largest;
}

void retainDistinctDepartmentsWithElementsForStripBoardDayUUID(Production& production,
                                                               RecordList<Department>& list,
                                                               const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kWithElementsOnDay, {stripBoardDayUUID}));
}

void retainDistinctDepartmentsForStripBoardDayUUID(Production& production,
                                                   RecordList<Department>& list,
                                                   const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kDepartmentsOnDay, {stripBoardDayUUID}));
}

void retainDepartmentsNotInStripUUID(Production& production, RecordList<Department>& list,
                                     const QString& stripUUID) {
    retainRecords(production, list, Query(kNotInStrip, {stripUUID}));
}

void retainAboveTheLineDepartments(Production& production, RecordList<Department>& list) {
    retainRecords(production, list, Query(kDepartmentParticipantTitleAboveTheLine));
}

void retainDepartmentsWithElementsInStripBoardUUID(Production& production,
                                                   RecordList<Department>& list,
                                                   const QString& stripBoardUUID) {
    retainRecords(production, list, Query(kWithElementsOnBoard, {stripBoardUUID}));
}

bool clearDepartmentsWithCallSheetBackColumnExceptForDepartmentUUID(Production& production,
                                                                    qint64 column,
                                                                    const QString& departmentUUID) {
    // The departments are gathered before the first is changed, so setting a column to 0 doesn't
    // alter the list being walked.
    RetainedRecords<Department> departments(production,
                                            Query(kInBackColumn, {column, departmentUUID}));
    bool saved = true;
    for (const auto& department : departments) {
        department->setBackOfCallSheetColumn(0);
        // save() stands before the && so that it runs for each department, even after a failure.
        // If the second of three fails, the third is still saved and the result is false; the
        // other way round, the third would be skipped.
        saved = department->save() && saved;
    }
    return saved;
}

}  // namespace kestrin
