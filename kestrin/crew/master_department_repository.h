// The user's master departments beyond the sort orders and scene-breakdown finder of
// department_repository.h: the look-ups by title (which ignore the case of the stored title and
// find soft-deleted rows too), the duplicate-title test, the next sort order, the one department
// per back-of-call-sheet column. Its delete is in department_deletion.h.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_department.h"

#include <QString>

namespace kestrin {

// Caches, without a counted use, every master department (soft-deleted ones too) whose title
// upper-cased equals the given one upper-cased. Gives true; nothing is loaded when the query
// can't be prepared.
bool loadMasterDepartmentForTitle(MasterData& masterData, const QString& title);
// Retains every cached master department (soft-deleted ones too) of that title, compared
// upper-cased, in the cache's order, after loading them as above. Gives true.
bool retainMasterDepartmentForTitle(MasterData& masterData, RecordList<MasterDepartment>& list,
                                    const QString& title);
// Whether another live master department has the title, compared upper-cased.
bool masterDepartmentExistsWithTitleExceptForMasterDepartmentUUID(
    MasterData& masterData, const QString& title, const QString& masterDepartmentUUID);
// The largest SortOrder of the live master departments; 0 when none is above 0.
qint64 maxMasterDepartmentSortOrder(MasterData& masterData);
// The key of the last master department (soft-deleted ones too) of that title, compared
// upper-cased; empty when none.
QString masterDepartmentUUIDForTitle(MasterData& masterData, const QString& title);
// Sets BackOfCallSheetColumn to 0 on every other live master department that holds the column;
// gives whether every row was written.
[[nodiscard]] bool clearMasterDepartmentsWithCallSheetBackColumnExceptForMasterDepartmentUUID(
    MasterData& masterData, qint64 column, const QString& masterDepartmentUUID);

}  // namespace kestrin
