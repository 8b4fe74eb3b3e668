/*
 * Orders departments, picks the master departments for scene breakdowns and copies a master
 * department into a production one. Both comparisons go through bySortOrder, so the two kinds
 * order alike. The copy changes only the target in memory and leaves saving to the caller.
 */
#include "kestrin/crew/department_repository.h"

namespace kestrin {

namespace {

const FinderText kMasterDepartmentsInScenes(
    "SELECT MasterDepartmentUUID FROM tblMasterDepartment WHERE IncludeInSceneBreakdownFlag = 1 "
    "AND DeletedFlag = 0",
    DatabaseKind::Master);

// Subtracting the 64-bit orders could overflow or lose bits when narrowed to int; comparing them
// can't. For 3 and 8 this gives 0 - 1 = -1.
int bySortOrder(qint64 first, qint64 second) {
    return (first > second) - (first < second);
}

}  // namespace

int sortBySortOrder(const Department& first, const Department& second) {
    return bySortOrder(first.sortOrder(), second.sortOrder());
}

int sortBySortOrder(const MasterDepartment& first, const MasterDepartment& second) {
    return bySortOrder(first.sortOrder(), second.sortOrder());
}

void retainMasterDepartmentsToIncludeInScenes(MasterData& masterData,
                                              RecordList<MasterDepartment>& list) {
    retainRecords(masterData, list, Query(kMasterDepartmentsInScenes));
}

void copyFromMasterDepartment(Department& target, const MasterDepartment& source) {
    // The shared key is what updateMasterTwinOfDepartment goes by to match an edited production
    // department with its master.
    target.setDepartmentUUID(source.masterDepartmentUUID());
    target.setTitle(source.title());
    target.setSystemLockedFlag(source.systemLockedFlag());
    target.setFlag(source.flag());
    target.setSortOrder(source.sortOrder());
    target.setWalkieChannel(source.walkieChannel());
    target.setSpecialDepartmentType(source.specialDepartmentType());
    target.setCallSheetTimeType(source.callSheetTimeType());
    target.setCallSheetTimePlusMinus(source.callSheetTimePlusMinus());
    target.setDefaultWrapTimeType(source.defaultWrapTimeType());
    target.setBackOfCallSheetColumn(source.backOfCallSheetColumn());
    target.setCallSheetSubstitutePhrase(source.callSheetSubstitutePhrase());
}

}  // namespace kestrin
