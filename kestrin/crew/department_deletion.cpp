/*
 * Both deletes run the same three steps in one cascade: the titles, the group links, then the
 * department itself. Each step retains its records and soft-deletes them at once, and finish()
 * alone decides whether the whole is kept. A failed write makes the later steps write nothing,
 * though they still run and release their lists, so no step checks a result.
 */
#include "kestrin/crew/department_deletion.h"

#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/crew_deletes.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/crew/master_department_group_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/master_department.h"

namespace kestrin {

bool deleteDepartmentUUID(Production& production, const QString& departmentUUID) {
    if (departmentUUID.isEmpty()) {
        return false;
    }
    // Made once and passed to all three steps, so the rows of this delete share one group key.
    const QString group = stringWithUUID();
    CrewCascade cascade(production);
    RetainedRecords<DepartmentParticipantTitle> titles(production);
    retainDepartmentParticipantTitlesForDepartmentUUID(production, titles.list(), departmentUUID);
    cascade.softDelete(titles, group);
    RetainedRecords<DepartmentGroupDepartment> links(production);
    retainDepartmentGroupDepartmentsForDepartmentUUID(production, links.list(), departmentUUID);
    cascade.softDelete(links, group);
    // A key without a live department leaves this list empty, which is no failure: finish() can
    // still give true.
    RetainedRecords<Department> department(production);
    department.retain(queryForKey(Department::tableDef(), departmentUUID));
    cascade.softDelete(department, group);
    return cascade.finish();
}

bool deleteMasterDepartmentUUID(MasterData& masterData, const QString& masterDepartmentUUID) {
    if (masterDepartmentUUID.isEmpty()) {
        return false;
    }
    CrewCascade cascade(masterData);
    RetainedRecords<MasterDepartmentParticipantTitle> titles(masterData);
    retainMasterDepartmentParticipantTitlesForMasterDepartmentUUID(masterData, titles.list(),
                                                                   masterDepartmentUUID);
    cascade.softDelete(titles, QString());
    RetainedRecords<MasterDepartmentGroupDepartment> links(masterData);
    retainMasterDepartmentGroupDepartmentsForMasterDepartmentUUID(masterData, links.list(),
                                                                  masterDepartmentUUID);
    cascade.softDelete(links, QString());
    RetainedRecords<MasterDepartment> department(masterData);
    department.retain(queryForKey(MasterDepartment::tableDef(), masterDepartmentUUID));
    cascade.softDelete(department, QString());
    // The lists are already released here, but the cascade holds its own pointers to the deleted
    // records, so a failure can still clear their deleted marks.
    return cascade.finish();
}

}  // namespace kestrin
