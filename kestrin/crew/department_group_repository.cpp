/*
 * Finds, checks and soft-deletes department groups along with the links and roles that name them.
 * The SQL texts select keys alone; the retain functions pass such a text with its one parameter to
 * retainRecords, which fills the caller's list. Both deletes gather their rows through those
 * retain functions, hand them to a CrewCascade and take its finish() as the outcome. No state is
 * kept here between calls.
 */
#include "kestrin/crew/department_group_repository.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/crew_deletes.h"
#include "kestrin/crew/live_row_count.h"
#include "kestrin/records/strip.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace kestrin {

namespace {

const FinderText kDepartmentsOfGroup(
    "SELECT DepartmentGroupDepartmentUUID FROM tblDepartmentGroupDepartment WHERE "
    "DepartmentGroupUUID = ? AND DeletedFlag = 0");
// Unlike the other three texts, this one doesn't test DeletedFlag, so leaving out deleted links is
// up to retainRecords.
const FinderText kLinksOfDepartment(
    "SELECT DepartmentGroupDepartmentUUID FROM tblDepartmentGroupDepartment WHERE "
    "DepartmentUUID = ?");
const FinderText kRolesOfGroup(
    "SELECT DepartmentGroupRoleUUID FROM tblDepartmentGroupRole WHERE DepartmentGroupUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kGroupsWithTitle(
    "SELECT DepartmentGroupUUID FROM tblDepartmentGroup WHERE Title = ? AND DeletedFlag = 0");

}  // namespace

bool departmentGroupInUseForDepartmentGroupUUID(Production& production,
                                                const QString& departmentGroupUUID) {
    if (departmentGroupUUID.isEmpty()) {
        return true;
    }
    for (const char* key : {TRDefaultDepartmentGroup, TRDefaultNonSceneDepartmentGroup,
                            TRTravelStripType, TRFittingStripType}) {
        // A setting that reads as empty text can't match here, because the empty key was turned
        // away above. A match ends the check before the strips are asked for.
        if (settingValueForKey(production, QString::fromLatin1(key)) == departmentGroupUUID) {
            return true;
        }
    }
    return liveRowsNameOrUnknown(production, Strip::tableDef(), Strip::kDepartmentGroupUUID,
                                 departmentGroupUUID);
}

DepartmentGroupPtr getDepartmentGroupForTitle(Production& production, const QString& title) {
    // A query that fails becomes an empty list, so the caller gets null just as for an unknown
    // title.
    const QStringList keys =
        textsForQuery(production, kGroupsWithTitle, {title}).value_or(QStringList());
    // The text sets no order, so when the database returns keys A and then B, it is B that is
    // loaded.
    return keys.isEmpty() ? nullptr : loadRecord<DepartmentGroup>(production, keys.last());
}

bool deleteDepartmentGroupForDepartmentGroupUUID(Production& production,
                                                 const QString& departmentGroupUUID) {
    if (departmentGroupUUID.isEmpty()) {
        return false;
    }
    CrewCascade cascade(production);
    RetainedRecords<DepartmentGroupDepartment> links(production);
    retainDepartmentGroupDepartmentsForDepartmentGroupUUID(production, links.list(),
                                                           departmentGroupUUID);
    // The links go before the group they name, and both calls pass an empty delete group. The
    // answer for the two comes from finish() alone, so it has to stay the last step.
    cascade.softDelete(links, QString());
    RetainedRecords<DepartmentGroup> group(production);
    group.retain(queryForKey(DepartmentGroup::tableDef(), departmentGroupUUID));
    cascade.softDelete(group, QString());
    return cascade.finish();
}

void retainDepartmentGroupDepartmentsForDepartmentGroupUUID(
    Production& production, RecordList<DepartmentGroupDepartment>& list,
    const QString& departmentGroupUUID) {
    retainRecords(production, list, Query(kDepartmentsOfGroup, {departmentGroupUUID}));
}

void retainDepartmentGroupDepartmentsForDepartmentUUID(Production& production,
                                                       RecordList<DepartmentGroupDepartment>& list,
                                                       const QString& departmentUUID) {
    retainRecords(production, list, Query(kLinksOfDepartment, {departmentUUID}));
}

void retainDepartmentGroupRolesForDepartmentGroupUUID(Production& production,
                                                      RecordList<DepartmentGroupRole>& list,
                                                      const QString& departmentGroupUUID) {
    retainRecords(production, list, Query(kRolesOfGroup, {departmentGroupUUID}));
}

bool deleteDepartmentGroupRolesForDepartmentGroupUUID(Production& production,
                                                      const QString& departmentGroupUUID) {
    if (departmentGroupUUID.isEmpty()) {
        return false;
    }
    CrewCascade cascade(production);
    RetainedRecords<DepartmentGroupRole> roles(production);
    retainDepartmentGroupRolesForDepartmentGroupUUID(production, roles.list(), departmentGroupUUID);
    // stringWithUUID() runs once for the whole list, so three roles deleted here share one delete
    // group, where deleting a department group passes empty text.
    cascade.softDelete(roles, stringWithUUID());
    return cascade.finish();
}

}  // namespace kestrin
