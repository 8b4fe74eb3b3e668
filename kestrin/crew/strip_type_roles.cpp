/*
 * Reads and writes the role codes of a strip type, in a production or in the master data, through
 * the same templates. The public functions for the two differ just in the finder and in the maker
 * of new role records that they hand over. Each write compares the live records with the wanted
 * codes, soft-deletes and inserts inside one unit of work, and rolls all of it back at the first
 * failure.
 */
#include "kestrin/crew/strip_type_roles.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/master_department_group_repository.h"
#include "kestrin/records/department_group_role.h"
#include "kestrin/records/master_department_group.h"
#include "kestrin/records/master_department_group_role.h"

#include <algorithm>

namespace kestrin {

namespace {

// Several records may carry one code, so repeats are dropped before sorting: records with 3, 1, 3
// give 1, 3.
template <class Role>
QList<qint64> codesOf(const RecordList<Role>& roles) {
    QList<qint64> codes;
    for (const auto& role : roles) {
        if (!codes.contains(role->roleType())) {
            codes.append(role->roleType());
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Both ends are inclusive, so 5 is a box and 6 is not.
bool isBox(qint64 code) {
    return code >= kFirstStripTypeRoleBox && code <= kLastStripTypeRoleBox;
}

// The role writes of one file in one unit: `retain` lists the type's live roles and `make` a new
// role of the type with a code.
template <class Role, class Retain, class Make>
bool writeRoles(DatabaseObject& owner, Retain retain, Make make, const QList<qint64>& ticked,
                bool participant) {
    RetainedRecords<Role> roles(owner);
    retain(roles.list());
    UnitOfWork work(owner);
    // Codes that still have a live record after the deletes. With records 2, 4 and 6 and ticks 2
    // and 3, the record of 4 goes, 2 and 6 are kept, and the second loop inserts just 3.
    QList<qint64> kept;
    for (const auto& role : roles) {
        // The participant case overrides the box test, so it also removes a record of code 6,
        // which unticking boxes can't do.
        const bool goes =
            participant || (isBox(role->roleType()) && !ticked.contains(role->roleType()));
        if (goes) {
            if (!work.softDelete(role, QString())) {
                work.rollback();
                return false;
            }
        } else {
            kept.append(role->roleType());
        }
    }
    // In the participant case the type must end up without roles, so the ticks are ignored.
    if (!participant) {
        // Walking the box codes instead of the ticks means that a code ticked twice is inserted
        // once, and a tick outside 1 to 5 is ignored.
        for (qint64 code = kFirstStripTypeRoleBox; code <= kLastStripTypeRoleBox; ++code) {
            // The insert stands last in the condition so that it runs just for a ticked code
            // without a record; the branch is then entered only when that insert failed.
            if (ticked.contains(code) && !kept.contains(code) && !work.insert(make(code))) {
                work.rollback();
                return false;
            }
        }
    }
    return work.commit();
}

std::shared_ptr<DepartmentGroupRole> productionRole(const QString& groupUUID, qint64 code) {
    auto role = std::make_shared<DepartmentGroupRole>();
    role->setDepartmentGroupUUID(groupUUID);
    role->setRoleType(code);
    return role;
}

std::shared_ptr<MasterDepartmentGroupRole> masterRole(const QString& groupUUID, qint64 code) {
    auto role = std::make_shared<MasterDepartmentGroupRole>();
    role->setMasterDepartmentGroupUUID(groupUUID);
    role->setRoleType(code);
    return role;
}

}  // namespace

QList<qint64> departmentGroupRoleTypes(Production& production, const QString& departmentGroupUUID) {
    RetainedRecords<DepartmentGroupRole> roles(production);
    retainDepartmentGroupRolesForDepartmentGroupUUID(production, roles.list(), departmentGroupUUID);
    return codesOf(roles.list());
}

QList<qint64> masterDepartmentGroupRoleTypes(MasterData& masterData,
                                             const QString& masterDepartmentGroupUUID) {
    RetainedRecords<MasterDepartmentGroupRole> roles(masterData);
    retainMasterDepartmentGroupRolesForMasterDepartmentGroupUUID(masterData, roles.list(),
                                                                 masterDepartmentGroupUUID);
    return codesOf(roles.list());
}

bool setDepartmentGroupRoles(Production& production, const QString& departmentGroupUUID,
                             const QList<qint64>& ticked, bool participant) {
    // The lambdas capture by reference, which holds because writeRoles calls them before it
    // returns and doesn't store them.
    return writeRoles<DepartmentGroupRole>(
        production,
        [&](RecordList<DepartmentGroupRole>& list) {
            retainDepartmentGroupRolesForDepartmentGroupUUID(production, list, departmentGroupUUID);
        },
        [&](qint64 code) { return productionRole(departmentGroupUUID, code); }, ticked,
        participant);
}

bool setMasterDepartmentGroupRoles(MasterData& masterData, const QString& masterDepartmentGroupUUID,
                                   const QList<qint64>& ticked, bool participant) {
    return writeRoles<MasterDepartmentGroupRole>(
        masterData,
        [&](RecordList<MasterDepartmentGroupRole>& list) {
            retainMasterDepartmentGroupRolesForMasterDepartmentGroupUUID(masterData, list,
                                                                         masterDepartmentGroupUUID);
        },
        [&](qint64 code) { return masterRole(masterDepartmentGroupUUID, code); }, ticked,
        participant);
}

bool copyDepartmentGroupRolesToMasterTwin(Production& production, MasterData& masterData,
                                          const QString& departmentGroupUUID) {
    // The twin has the same key as the production type, so one UUID serves both lookups.
    const auto twin = getRecordForUUID<MasterDepartmentGroup>(masterData, departmentGroupUUID);
    // A soft-deleted twin counts as none. True here means there was nothing to do, not that roles
    // were copied.
    if (!twin || twin->deletedFlag() != 0) {
        return true;
    }
    RetainedRecords<DepartmentGroupRole> roles(production);
    retainDepartmentGroupRolesForDepartmentGroupUUID(production, roles.list(), departmentGroupUUID);
    RetainedRecords<MasterDepartmentGroupRole> masterRoles(masterData);
    retainMasterDepartmentGroupRolesForMasterDepartmentGroupUUID(masterData, masterRoles.list(),
                                                                 departmentGroupUUID);
    // The unit covers the master data alone; the production's roles are only read.
    UnitOfWork work(masterData);
    // All the twin's records go, even those whose code comes back: production codes 1 and 6 over
    // master codes 1 and 2 delete both master records and insert new ones for 1 and 6.
    for (const auto& role : masterRoles) {
        if (!work.softDelete(role, QString())) {
            work.rollback();
            return false;
        }
    }
    // Codes are copied record by record, without the box range and without dropping repeats, so
    // code 6 is carried over as well.
    for (const auto& role : roles) {
        if (!work.insert(masterRole(departmentGroupUUID, role->roleType()))) {
            work.rollback();
            return false;
        }
    }
    return work.commit();
}

}  // namespace kestrin
