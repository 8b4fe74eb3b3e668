/*
 * Typed entry points to one shared write: the four functions differ only in the record type they
 * accept, and each hands its arguments on unchanged and returns the result as it is. A rule that
 * should hold for just one kind of record belongs in its function here, before or after that call.
 */
#include "kestrin/crew/department_edits.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

bool changeDepartment(UnitOfWork& work, const DepartmentPtr& department,
                      const std::function<void(Department&)>& change) {
    return writeRecordChange(work, department, change);
}

bool changeMasterDepartment(UnitOfWork& work, const MasterDepartmentPtr& department,
                            const std::function<void(MasterDepartment&)>& change) {
    return writeRecordChange(work, department, change);
}

bool changeDepartmentTitle(UnitOfWork& work, const DepartmentParticipantTitlePtr& title,
                           const std::function<void(DepartmentParticipantTitle&)>& change) {
    return writeRecordChange(work, title, change);
}

bool changeMasterDepartmentTitle(
    UnitOfWork& work, const MasterDepartmentParticipantTitlePtr& title,
    const std::function<void(MasterDepartmentParticipantTitle&)>& change) {
    return writeRecordChange(work, title, change);
}

}  // namespace kestrin
