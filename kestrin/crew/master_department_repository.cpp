/*
 * Looks up master departments by title in two ways: through SQL, which reads stored titles, and
 * through records in memory, which are compared after upper-casing. Loading by title fills the
 * shared record cache, and retaining by title depends on that load having run before it scans the
 * cache. The remaining functions work on retained lists to test for duplicate titles, find the
 * largest sort order and free a call-sheet column.
 */
#include "kestrin/crew/master_department_repository.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kMasterDepartmentsWithTitle(
    "SELECT MasterDepartmentUUID FROM tblMasterDepartment WHERE UPPER(Title) = ?",
    DatabaseKind::Master);
const FinderText kMasterDepartmentsInColumn(
    "SELECT MasterDepartmentUUID FROM tblMasterDepartment WHERE BackOfCallSheetColumn = ? AND "
    "MasterDepartmentUUID <> ? AND DeletedFlag = 0",
    DatabaseKind::Master);

// Gives no value when the query fails; both callers turn that into an empty list, so a failure
// looks to them like an unknown title.
std::optional<QStringList> keysForTitle(MasterData& masterData, const QString& title) {
    return textsForQuery(masterData, kMasterDepartmentsWithTitle, {title.toUpper()});
}

}  // namespace

bool loadMasterDepartmentForTitle(MasterData& masterData, const QString& title) {
    RecordCache& cache = masterData.cache(MasterDepartment::tableDef());
    for (const QString& key : keysForTitle(masterData, title).value_or(QStringList())) {
        // A record that is already cached stays in place, so one key isn't held by two objects and
        // edits not yet saved aren't hidden by a fresh copy.
        if (!cache.contains(key)) {
            cache.append(loadRecord<MasterDepartment>(masterData, key));
        }
    }
    return true;
}

bool retainMasterDepartmentForTitle(MasterData& masterData, RecordList<MasterDepartment>& list,
                                    const QString& title) {
    loadMasterDepartmentForTitle(masterData, title);
    const QString wanted = title.toUpper();
    // The scan covers the cache and not just the keys loaded above, so a cached department whose
    // title was changed in memory is matched by its present title.
    for (const RecordPtr& record : masterData.cache(MasterDepartment::tableDef()).records()) {
        auto department = std::static_pointer_cast<MasterDepartment>(record);
        if (department->title().toUpper() == wanted &&
            !listContainsUUID(list, department->masterDepartmentUUID())) {
            // The record is pushed into the list directly, so its use is counted by hand, once per
            // entry. The test above keeps a listed record from being added and counted twice.
            department->setUserCount(department->userCount() + 1);
            list.push_back(department);
        }
    }
    return true;
}

bool masterDepartmentExistsWithTitleExceptForMasterDepartmentUUID(
    MasterData& masterData, const QString& title, const QString& masterDepartmentUUID) {
    RetainedRecords<MasterDepartment> departments(masterData);
    departments.retainAll();
    const QString wanted = title.toUpper();
    for (const auto& department : departments) {
        // Skipping the department's own key lets it keep its title without being reported as its
        // own duplicate.
        if (department->masterDepartmentUUID() != masterDepartmentUUID &&
            department->title().toUpper() == wanted) {
            return true;
        }
    }
    return false;
}

qint64 maxMasterDepartmentSortOrder(MasterData& masterData) {
    RetainedRecords<MasterDepartment> departments(masterData);
    departments.retainAll();
    // Starting at 0 sets a floor: orders 10, 30 and 20 give 30, while -5 and -2 give 0.
    qint64 largest = 0;
    for (const auto& department : departments) {
        largest = std::max(largest, department->sortOrder());
    }
    return largest;
}

QString masterDepartmentUUIDForTitle(MasterData& masterData, const QString& title) {
    const QStringList keys = keysForTitle(masterData, title).value_or(QStringList());
    return keys.isEmpty() ? QStringLiteral("") : keys.last();
}

bool clearMasterDepartmentsWithCallSheetBackColumnExceptForMasterDepartmentUUID(
    MasterData& masterData, qint64 column, const QString& masterDepartmentUUID) {
    RetainedRecords<MasterDepartment> departments(
        masterData, Query(kMasterDepartmentsInColumn, {column, masterDepartmentUUID}));
    bool saved = true;
    for (const auto& department : departments) {
        department->setBackOfCallSheetColumn(0);
        // save() stands before && so that it runs even after an earlier failure. Results of true,
        // false and true give false, yet the third row is still written.
        saved = department->save() && saved;
    }
    return saved;
}

}  // namespace kestrin
