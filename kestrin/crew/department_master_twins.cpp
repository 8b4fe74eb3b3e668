/*
 * Carries changes to the production's departments, their titles and the departments of a strip
 * type over to the matching master records. An added department or title gives its own key to a
 * new twin, and the later update finds the twin by that key; elsewhere departments are matched by
 * title. A twin that isn't there, or is deleted, mostly means there is nothing to do and gives
 * true, so false stands for a write that failed. Writes to twins go through a UnitOfWork, and
 * clearing a call sheet column from other master departments follows after its commit.
 */
#include "kestrin/crew/department_master_twins.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/crew/master_department_group_repository.h"
#include "kestrin/crew/master_department_repository.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/master_department.h"
#include "kestrin/records/master_department_group.h"
#include "kestrin/records/master_department_group_department.h"
#include "kestrin/records/master_department_participant_title.h"

namespace kestrin {

namespace {

// The columns a twin takes on every write; the walkie channel only when `walkie`.
void takeDepartment(MasterDepartment& twin, const Department& department, bool walkie) {
    // The key, the user and SortOrder aren't taken, so an update leaves the twin's place in the
    // master list as it is.
    twin.setTitle(department.title());
    twin.setFlag(department.flag());
    // Adding a twin passes false and updating one passes true, so the channel first reaches a twin
    // with an update.
    if (walkie) {
        twin.setWalkieChannel(department.walkieChannel());
    }
    twin.setCallSheetTimeType(department.callSheetTimeType());
    twin.setCallSheetTimePlusMinus(department.callSheetTimePlusMinus());
    twin.setDefaultWrapTimeType(department.defaultWrapTimeType());
    twin.setBackOfCallSheetColumn(department.backOfCallSheetColumn());
}

// The twin's key, department and SortOrder are left to the caller that creates it, so an update
// can't move a title to another department or place.
void takeTitle(MasterDepartmentParticipantTitle& twin, const DepartmentParticipantTitle& title) {
    twin.setTitle(title.title());
    twin.setIncludeInCallSheetHeaderFlag(title.includeInCallSheetHeaderFlag());
    twin.setIncludeInCallSheetFooterFlag(title.includeInCallSheetFooterFlag());
    twin.setAboveTheLineFlag(title.aboveTheLineFlag());
    twin.setCallSheetTimeType(title.callSheetTimeType());
    twin.setCallSheetTimePlusMinus(title.callSheetTimePlusMinus());
    twin.setDefaultWrapTimeType(title.defaultWrapTimeType());
}

bool clearOtherHolders(MasterData& masterData, qint64 column, const QString& twinUUID) {
    // A value that isn't a back-of-call-sheet column ends here with true, and no master department
    // is touched. Otherwise twinUUID names the one department that may keep the column.
    return !isBackOfCallSheetColumn(column) ||
           clearMasterDepartmentsWithCallSheetBackColumnExceptForMasterDepartmentUUID(
               masterData, column, twinUUID);
}

}  // namespace

MasterDepartmentPtr liveMasterDepartmentForTitle(MasterData& masterData, const QString& title) {
    RetainedRecords<MasterDepartment> all(masterData);
    all.retainAll();
    for (const auto& department : all) {
        // Case is ignored, so "grip" finds "Grip", but blanks count. If two live departments
        // match, the first in the list's order is taken.
        if (department->title().compare(title, Qt::CaseInsensitive) == 0) {
            return department;
        }
    }
    return nullptr;
}

namespace {

// The live master department of the title, else a new one of the user after the highest order,
// inserted in the unit; none when that insert failed.
MasterDepartmentPtr liveOrNewMasterDepartment(UnitOfWork& work, MasterData& masterData,
                                              const QString& title,
                                              const QString& tarvoSystemUserUUID) {
    // Looking first keeps a title that differs only in case from getting a second master
    // department.
    if (MasterDepartmentPtr department = liveMasterDepartmentForTitle(masterData, title)) {
        return department;
    }
    auto department = std::make_shared<MasterDepartment>();
    department->setTarvoSystemUserUUID(tarvoSystemUserUUID);
    department->setTitle(title);
    // One past the highest order puts the new department last: with a highest order of 4 it gets
    // 5.
    department->setSortOrder(maxMasterDepartmentSortOrder(masterData) + 1);
    return work.insert(department) ? department : nullptr;
}

}  // namespace

bool addMasterTwinOfDepartment(MasterData& masterData, const Department& department,
                               const QString& tarvoSystemUserUUID) {
    // A live master department that already has the title serves as the twin and keeps its own
    // values and key; only the clearing below then runs.
    MasterDepartmentPtr twin = liveMasterDepartmentForTitle(masterData, department.title());
    if (!twin) {
        twin = std::make_shared<MasterDepartment>();
        // The twin takes the production department's key, which is what
        // updateMasterTwinOfDepartment looks it up by.
        twin->setMasterDepartmentUUID(department.departmentUUID());
        twin->setTarvoSystemUserUUID(tarvoSystemUserUUID);
        takeDepartment(*twin, department, false);
        twin->setSortOrder(maxMasterDepartmentSortOrder(masterData) + 1);
        UnitOfWork work(masterData);
        // The second argument false goes with a key that was set beforehand. Records given no key
        // are inserted without it, and their key is read only after the insert.
        if (!work.insert(twin, false) || !work.commit()) {
            return false;
        }
    }
    // The key passed is the twin's, not the department's, since a twin found by title may have
    // another key. This runs after the commit, so when it fails the result is false although a new
    // twin has been written.
    return clearOtherHolders(masterData, department.backOfCallSheetColumn(),
                             twin->masterDepartmentUUID());
}

bool updateMasterTwinOfDepartment(MasterData& masterData, const Department& department) {
    const auto twin = getRecordForUUID<MasterDepartment>(masterData, department.departmentUUID());
    // A department that never got a twin under its key, or whose twin was deleted, is no error; a
    // deleted twin isn't brought back.
    if (!twin || twin->deletedFlag() != 0) {
        return true;
    }
    UnitOfWork work(masterData);
    // The unit is told of the twin before the first setter runs and saves it after the last; the
    // other updates here keep the same order.
    work.touch(twin);
    takeDepartment(*twin, department, true);
    if (!work.save(twin) || !work.commit()) {
        return false;
    }
    return clearOtherHolders(masterData, department.backOfCallSheetColumn(),
                             twin->masterDepartmentUUID());
}

bool addMasterTwinOfDepartmentTitle(MasterData& masterData, const DepartmentParticipantTitle& title,
                                    const QString& departmentTitle) {
    const MasterDepartmentPtr department =
        liveMasterDepartmentForTitle(masterData, departmentTitle);
    // Without a master department of that title there is nowhere to put the twin, and a title
    // already there isn't added twice; both count as done. The empty last key means that no title
    // is left out of the comparison.
    if (!department ||
        masterDepartmentParticipantTitleExistsWithTitleInMasterDepartmentUUIDExceptForMasterDepartmentParticipantTitleUUID(
            masterData, title.title(), department->masterDepartmentUUID(), QString())) {
        return true;
    }
    auto twin = std::make_shared<MasterDepartmentParticipantTitle>();
    twin->setMasterDepartmentParticipantTitleUUID(title.departmentParticipantTitleUUID());
    twin->setMasterDepartmentUUID(department->masterDepartmentUUID());
    takeTitle(*twin, title);
    // The order is counted within the one master department, so titles of other departments don't
    // affect it.
    twin->setSortOrder(
        maxSortOrderInMasterDepartmentUUID(masterData, department->masterDepartmentUUID()) + 1);
    UnitOfWork work(masterData);
    return work.insert(twin, false) && work.commit();
}

bool updateMasterTwinOfDepartmentTitle(MasterData& masterData,
                                       const DepartmentParticipantTitle& title) {
    const auto twin = getRecordForUUID<MasterDepartmentParticipantTitle>(
        masterData, title.departmentParticipantTitleUUID());
    if (!twin || twin->deletedFlag() != 0) {
        return true;
    }
    UnitOfWork work(masterData);
    work.touch(twin);
    takeTitle(*twin, title);
    return work.save(twin) && work.commit();
}

bool addMasterTwinOfTypeDepartment(MasterData& masterData, const QString& departmentGroupUUID,
                                   const QString& departmentTitle,
                                   const QString& tarvoSystemUserUUID) {
    // The type is looked up by key, as its master record shares the production group's key, while
    // the department is looked up by title.
    const auto type = getRecordForUUID<MasterDepartmentGroup>(masterData, departmentGroupUUID);
    if (!type || type->deletedFlag() != 0) {
        return true;
    }
    UnitOfWork work(masterData);
    // A missing master department is inserted in the same unit as the link below, so a failed link
    // doesn't leave a new department behind.
    const MasterDepartmentPtr department =
        liveOrNewMasterDepartment(work, masterData, departmentTitle, tarvoSystemUserUUID);
    if (!department) {
        work.rollback();
        return false;
    }
    RetainedRecords<MasterDepartmentGroupDepartment> links(masterData);
    retainMasterDepartmentGroupDepartmentForMasterDepartmentGroupUUIDMasterDepartmentUUID(
        masterData, links.list(), departmentGroupUUID, department->masterDepartmentUUID());
    // The type already has this department. A department inserted just above can't have a link
    // yet, so this path commits a unit that has added nothing.
    if (!links.empty()) {
        return work.commit();
    }
    auto link = std::make_shared<MasterDepartmentGroupDepartment>();
    link->setMasterDepartmentGroupUUID(departmentGroupUUID);
    link->setMasterDepartmentUUID(department->masterDepartmentUUID());
    if (!work.insert(link)) {
        work.rollback();
        return false;
    }
    return work.commit();
}

bool removeMasterTwinOfTypeDepartment(MasterData& masterData, const QString& typeTitle,
                                      const QString& departmentTitle) {
    // Here both sides are found by title, so the keys of the production's records aren't needed.
    const auto type = getMasterDepartmentGroupForTitle(masterData, typeTitle);
    const MasterDepartmentPtr department =
        liveMasterDepartmentForTitle(masterData, departmentTitle);
    if (!type || type->deletedFlag() != 0 || !department) {
        return true;
    }
    RetainedRecords<MasterDepartmentGroupDepartment> links(masterData);
    retainMasterDepartmentGroupDepartmentForMasterDepartmentGroupUUIDMasterDepartmentUUID(
        masterData, links.list(), type->masterDepartmentGroupUUID(),
        department->masterDepartmentUUID());
    if (links.empty()) {
        return true;
    }
    UnitOfWork work(masterData);
    // The functions here insert a link only when the pair has none, so the first one found is
    // taken as the link. It is deleted with an empty delete group, and the department and the type
    // stay.
    if (!work.softDelete(links.front(), QString())) {
        work.rollback();
        return false;
    }
    return work.commit();
}

bool reorderMasterTwinOfTypeDepartments(Production& production, MasterData& masterData,
                                        const QString& departmentGroupUUID,
                                        const QString& tarvoSystemUserUUID) {
    const auto type = getRecordForUUID<DepartmentGroup>(production, departmentGroupUUID);
    if (!type) {
        return true;
    }
    RetainedRecords<DepartmentGroupDepartment> links(production);
    retainDepartmentGroupDepartmentsForDepartmentGroupUUID(production, links.list(),
                                                           departmentGroupUUID);
    // Each SortOrder is copied from its own link, so the sorting decides only the turn in which
    // missing master departments and links are inserted.
    sortWithComparison<DepartmentGroupDepartment>(
        links.list(), &compareSortOrderNeverSame<DepartmentGroupDepartment>);

    // One unit spans the type, the departments and the links: if the third link fails, the
    // rollback takes back the first two and a newly inserted type as well.
    UnitOfWork work(masterData);
    MasterDepartmentGroupPtr twin = getMasterDepartmentGroupForTitle(masterData, type->title());
    // A deleted master type isn't revived; a new one with the same title takes its place, and the
    // links below are tied to its key.
    if (!twin || twin->deletedFlag() != 0) {
        twin = std::make_shared<MasterDepartmentGroup>();
        twin->setTarvoSystemUserUUID(tarvoSystemUserUUID);
        twin->setTitle(type->title());
        if (!work.insert(twin)) {
            work.rollback();
            return false;
        }
    }
    for (const auto& link : links) {
        const auto department = getRecordForUUID<Department>(production, link->departmentUUID());
        if (!department) {
            continue;  // a link to no department has no title to find its master twin by
        }
        const MasterDepartmentPtr masterDepartment =
            liveOrNewMasterDepartment(work, masterData, department->title(), tarvoSystemUserUUID);
        if (!masterDepartment) {
            work.rollback();
            return false;
        }
        RetainedRecords<MasterDepartmentGroupDepartment> masterLinks(masterData);
        // The pair is looked up with the master keys, because the production link's keys need not
        // be those of the master records.
        retainMasterDepartmentGroupDepartmentForMasterDepartmentGroupUUIDMasterDepartmentUUID(
            masterData, masterLinks.list(), twin->masterDepartmentGroupUUID(),
            masterDepartment->masterDepartmentUUID());
        if (!masterLinks.empty()) {
            const auto& masterLink = masterLinks.front();
            work.touch(masterLink);
            // The order is taken over as it is, not renumbered: production links at 2 and 5 give
            // master links at 2 and 5. Master links to departments that the production type
            // doesn't have are left alone.
            masterLink->setSortOrder(link->sortOrder());
            if (!work.save(masterLink)) {
                work.rollback();
                return false;
            }
            continue;
        }
        auto masterLink = std::make_shared<MasterDepartmentGroupDepartment>();
        masterLink->setMasterDepartmentGroupUUID(twin->masterDepartmentGroupUUID());
        masterLink->setMasterDepartmentUUID(masterDepartment->masterDepartmentUUID());
        masterLink->setSortOrder(link->sortOrder());
        if (!work.insert(masterLink)) {
            work.rollback();
            return false;
        }
    }
    // The single commit comes after the last link, so a type with no links still gets its master
    // record.
    return work.commit();
}

}  // namespace kestrin
