#include "kestrin/crew/department_master_twins.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/crew/master_department_group_repository.h"
#include "kestrin/crew/master_department_repository.h"
#include "kestrin/records/master_department.h"
#include "kestrin/records/master_department_group.h"
#include "kestrin/records/master_department_group_department.h"
#include "kestrin/records/master_department_participant_title.h"

namespace kestrin {

namespace {

// The columns a twin takes on every write; the walkie channel only when `walkie`.
void takeDepartment(MasterDepartment& twin, const Department& department, bool walkie) {
    twin.setTitle(department.title());
    twin.setFlag(department.flag());
    if (walkie) {
        twin.setWalkieChannel(department.walkieChannel());
    }
    twin.setCallSheetTimeType(department.callSheetTimeType());
    twin.setCallSheetTimePlusMinus(department.callSheetTimePlusMinus());
    twin.setDefaultWrapTimeType(department.defaultWrapTimeType());
    twin.setBackOfCallSheetColumn(department.backOfCallSheetColumn());
}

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
    return !isBackOfCallSheetColumn(column) ||
           clearMasterDepartmentsWithCallSheetBackColumnExceptForMasterDepartmentUUID(
               masterData, column, twinUUID);
}

}  // namespace

MasterDepartmentPtr liveMasterDepartmentForTitle(MasterData& masterData, const QString& title) {
    RetainedRecords<MasterDepartment> all(masterData);
    all.retainAll();
    for (const auto& department : all) {
        if (department->title().compare(title, Qt::CaseInsensitive) == 0) {
            return department;
        }
    }
    return nullptr;
}

bool addMasterTwinOfDepartment(MasterData& masterData, const Department& department,
                               const QString& tarvoSystemUserUUID) {
    MasterDepartmentPtr twin = liveMasterDepartmentForTitle(masterData, department.title());
    if (!twin) {
        twin = std::make_shared<MasterDepartment>();
        twin->setMasterDepartmentUUID(department.departmentUUID());
        twin->setTarvoSystemUserUUID(tarvoSystemUserUUID);
        takeDepartment(*twin, department, false);
        twin->setSortOrder(maxMasterDepartmentSortOrder(masterData) + 1);
        UnitOfWork work(masterData);
        if (!work.insert(twin, false) || !work.commit()) {
            return false;
        }
    }
    return clearOtherHolders(masterData, department.backOfCallSheetColumn(),
                             twin->masterDepartmentUUID());
}

bool updateMasterTwinOfDepartment(MasterData& masterData, const Department& department) {
    const auto twin = getRecordForUUID<MasterDepartment>(masterData, department.departmentUUID());
    if (!twin || twin->deletedFlag() != 0) {
        return true;
    }
    UnitOfWork work(masterData);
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
    if (!department ||
        masterDepartmentParticipantTitleExistsWithTitleInMasterDepartmentUUIDExceptForMasterDepartmentParticipantTitleUUID(
            masterData, title.title(), department->masterDepartmentUUID(), QString())) {
        return true;
    }
    auto twin = std::make_shared<MasterDepartmentParticipantTitle>();
    twin->setMasterDepartmentParticipantTitleUUID(title.departmentParticipantTitleUUID());
    twin->setMasterDepartmentUUID(department->masterDepartmentUUID());
    takeTitle(*twin, title);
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
    const auto type = getRecordForUUID<MasterDepartmentGroup>(masterData, departmentGroupUUID);
    if (!type || type->deletedFlag() != 0) {
        return true;
    }
    MasterDepartmentPtr department = liveMasterDepartmentForTitle(masterData, departmentTitle);
    UnitOfWork work(masterData);
    if (department) {
        RetainedRecords<MasterDepartmentGroupDepartment> links(masterData);
        retainMasterDepartmentGroupDepartmentForMasterDepartmentGroupUUIDMasterDepartmentUUID(
            masterData, links.list(), departmentGroupUUID, department->masterDepartmentUUID());
        if (!links.empty()) {
            return true;
        }
    } else {
        department = std::make_shared<MasterDepartment>();
        department->setTarvoSystemUserUUID(tarvoSystemUserUUID);
        department->setTitle(departmentTitle);
        department->setSortOrder(maxMasterDepartmentSortOrder(masterData) + 1);
        if (!work.insert(department)) {
            work.rollback();
            return false;
        }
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
    if (!work.softDelete(links.front(), QString())) {
        work.rollback();
        return false;
    }
    return work.commit();
}

}  // namespace kestrin
