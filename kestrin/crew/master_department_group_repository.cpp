/*
 * Finds master department groups, their department links and their roles through fixed SQL
 * statements that select keys, which are then turned into records. The retain functions fill a
 * list of the caller's, and the two deletes use the same finders to gather what a cascade then
 * soft-deletes. A delete succeeds or fails as a whole through the result of the cascade's finish
 * call. The statements differ in whether they test DeletedFlag, which decides what a caller gets
 * to see.
 */
#include "kestrin/crew/master_department_group_repository.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/crew_deletes.h"
#include "kestrin/crew/master_department_repository.h"

namespace kestrin {

namespace {

const FinderText kMasterGroupsWithTitle(
    "SELECT MasterDepartmentGroupUUID FROM tblMasterDepartmentGroup WHERE UPPER(Title) = ?",
    DatabaseKind::Master);
// This and the next two link statements don't test DeletedFlag, so they also select links that are
// already soft-deleted. A caller that wants live links has to look at the flag itself.
const FinderText kLinksOfMasterGroup(
    "SELECT MasterDepartmentGroupDepartmentUUID FROM tblMasterDepartmentGroupDepartment WHERE "
    "MasterDepartmentGroupUUID = ?",
    DatabaseKind::Master);
const FinderText kLinksOfMasterDepartment(
    "SELECT MasterDepartmentGroupDepartmentUUID FROM tblMasterDepartmentGroupDepartment WHERE "
    "MasterDepartmentUUID = ?",
    DatabaseKind::Master);
const FinderText kLinkOfMasterGroupAndDepartment(
    "SELECT MasterDepartmentGroupDepartmentUUID FROM tblMasterDepartmentGroupDepartment WHERE "
    "MasterDepartmentGroupUUID = ? AND MasterDepartmentUUID = ?",
    DatabaseKind::Master);
// Unlike the link statements, this one leaves out soft-deleted rows, so the role finder and the
// role delete work on live roles.
const FinderText kRolesOfMasterGroup(
    "SELECT MasterDepartmentGroupRoleUUID FROM tblMasterDepartmentGroupRole WHERE "
    "MasterDepartmentGroupUUID = ? AND DeletedFlag = 0",
    DatabaseKind::Master);

}  // namespace

MasterDepartmentGroupPtr getMasterDepartmentGroupForTitle(MasterData& masterData,
                                                          const QString& title) {
    // A query that fails is treated like one without rows, so null means either that no group has
    // the title or that the question could not be asked.
    const QStringList keys = textsForQuery(masterData, kMasterGroupsWithTitle, {title.toUpper()})
                                 .value_or(QStringList());
    return keys.isEmpty() ? nullptr : loadRecord<MasterDepartmentGroup>(masterData, keys.last());
}

bool deleteMasterDepartmentGroupForMasterDepartmentGroupUUID(
    MasterData& masterData, const QString& masterDepartmentGroupUUID) {
    // Without this test an empty key would select the links whose group column is empty and delete
    // them.
    if (masterDepartmentGroupUUID.isEmpty()) {
        return false;
    }
    CrewCascade cascade(masterData);
    RetainedRecords<MasterDepartmentGroupDepartment> links(masterData);
    retainMasterDepartmentGroupDepartmentsForMasterDepartmentGroupUUID(masterData, links.list(),
                                                                       masterDepartmentGroupUUID);
    // The links are handed to the cascade before the group they point to, and nothing counts as
    // done until finish gives its result.
    cascade.softDelete(links, QString());
    RetainedRecords<MasterDepartmentGroup> group(masterData);
    // The group is fetched as a list of at most one record so that it can go through the same
    // softDelete call as the links. If no group is found the list stays empty, and the links are
    // still deleted.
    group.retain(queryForKey(MasterDepartmentGroup::tableDef(), masterDepartmentGroupUUID));
    cascade.softDelete(group, QString());
    return cascade.finish();
}

void retainMasterDepartmentGroupDepartmentsForMasterDepartmentGroupUUID(
    MasterData& masterData, RecordList<MasterDepartmentGroupDepartment>& list,
    const QString& masterDepartmentGroupUUID) {
    retainRecords(masterData, list, Query(kLinksOfMasterGroup, {masterDepartmentGroupUUID}));
}

void retainMasterDepartmentGroupDepartmentsForMasterDepartmentUUID(
    MasterData& masterData, RecordList<MasterDepartmentGroupDepartment>& list,
    const QString& masterDepartmentUUID) {
    retainRecords(masterData, list, Query(kLinksOfMasterDepartment, {masterDepartmentUUID}));
}

void retainMasterDepartmentGroupDepartmentForMasterDepartmentGroupUUIDMasterDepartmentUUID(
    MasterData& masterData, RecordList<MasterDepartmentGroupDepartment>& list,
    const QString& masterDepartmentGroupUUID, const QString& masterDepartmentUUID) {
    retainRecords(
        masterData, list,
        Query(kLinkOfMasterGroupAndDepartment, {masterDepartmentGroupUUID, masterDepartmentUUID}));
}

void retainMasterDepartmentGroupDepartmentForMasterDepartmentGroupUUIDWithDepartmentTitle(
    MasterData& masterData, RecordList<MasterDepartmentGroupDepartment>& list,
    const QString& masterDepartmentGroupUUID, const QString& departmentTitle) {
    // No department of that title must not select the links that name no department.
    const QString masterDepartmentUUID = masterDepartmentUUIDForTitle(masterData, departmentTitle);
    if (masterDepartmentUUID.isEmpty()) {
        return;
    }
    // The title look-up ignores DeletedFlag, so this key may belong to a soft-deleted department.
    // If several departments share the title, the links of the last one found are selected and
    // those of the others are not.
    retainMasterDepartmentGroupDepartmentForMasterDepartmentGroupUUIDMasterDepartmentUUID(
        masterData, list, masterDepartmentGroupUUID, masterDepartmentUUID);
}

void retainMasterDepartmentGroupRolesForMasterDepartmentGroupUUID(
    MasterData& masterData, RecordList<MasterDepartmentGroupRole>& list,
    const QString& masterDepartmentGroupUUID) {
    retainRecords(masterData, list, Query(kRolesOfMasterGroup, {masterDepartmentGroupUUID}));
}

bool deleteMasterDepartmentGroupRolesForMasterDepartmentGroupUUID(
    MasterData& masterData, const QString& masterDepartmentGroupUUID) {
    // As with the group delete, an empty key is refused before it can match roles whose group
    // column is empty.
    if (masterDepartmentGroupUUID.isEmpty()) {
        return false;
    }
    CrewCascade cascade(masterData);
    RetainedRecords<MasterDepartmentGroupRole> roles(masterData);
    retainMasterDepartmentGroupRolesForMasterDepartmentGroupUUID(masterData, roles.list(),
                                                                 masterDepartmentGroupUUID);
    cascade.softDelete(roles, stringWithUUID());
    return cascade.finish();
}

}  // namespace kestrin
