// The department sheets' writes: a stored department or department title of the production, or
// of the master database, takes the sheet's values. Each runs in the caller's unit of work on the
// record's own file; the record is touched before `change` runs, so a rollback puts it back as the
// file holds it. The list that shows them announces what follows (names, markers, twins).

#pragma once

#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_department.h"
#include "kestrin/records/master_department_participant_title.h"

#include <functional>

namespace kestrin {

bool changeDepartment(UnitOfWork& work, const DepartmentPtr& department,
                      const std::function<void(Department&)>& change);
bool changeMasterDepartment(UnitOfWork& work, const MasterDepartmentPtr& department,
                            const std::function<void(MasterDepartment&)>& change);
bool changeDepartmentTitle(UnitOfWork& work, const DepartmentParticipantTitlePtr& title,
                           const std::function<void(DepartmentParticipantTitle&)>& change);
bool changeMasterDepartmentTitle(
    UnitOfWork& work, const MasterDepartmentParticipantTitlePtr& title,
    const std::function<void(MasterDepartmentParticipantTitle&)>& change);

}  // namespace kestrin
