/*
 * Orders participant titles and turns a master title into a production one. The comparisons read
 * the two records alone, apart from the tie-break by department, which fetches both departments
 * through the receiver's production and so depends on that record being attached to one. The list
 * sorts hand these comparisons to sortWithComparison.
 */
#include "kestrin/crew/department_participant_title_record.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/department.h"

namespace kestrin {

int sortByTitle(const DepartmentParticipantTitle& receiver,
                const DepartmentParticipantTitle& other) {
    return compareCaseInsensitive(receiver.title(), other.title());
}

int sortBySortOrder(const DepartmentParticipantTitle& receiver,
                    const DepartmentParticipantTitle& other) {
    return compareIntegers(receiver.sortOrder(), other.sortOrder());
}

int sortBySortOrder(const MasterDepartmentParticipantTitle& receiver,
                    const MasterDepartmentParticipantTitle& other) {
    return compareIntegers(receiver.sortOrder(), other.sortOrder());
}

int sortBySortOrderDepartmentSortOrder(const DepartmentParticipantTitle& receiver,
                                       const DepartmentParticipantTitle& other) {
    // A nonzero result settles the order, so no department is fetched unless the two sort orders
    // are equal.
    if (const int byTitle = compareIntegers(receiver.sortOrder(), other.sortOrder())) {
        return byTitle;
    }
    Production* production = receiver.production();
    const auto first =
        production ? getRecordForUUID<Department>(*production, receiver.departmentUUID()) : nullptr;
    // Covers a receiver without a production as well as one whose department can't be found. Past
    // this point production is known to be non-null, so the next lookup can dereference it.
    if (!first) {
        return 0;
    }
    const auto second = getRecordForUUID<Department>(*production, other.departmentUUID());
    return compareIntegers(first->sortOrder(), second ? second->sortOrder() : 0);
}

void sortDepartmentParticipantTitlesBySortOrder(RecordList<DepartmentParticipantTitle>& titles) {
    // sortBySortOrder has an overload for master titles too, so the record type is spelled out to
    // pick the right one.
    sortWithComparison<DepartmentParticipantTitle>(titles, &sortBySortOrder);
}

void sortDepartmentParticipantTitlesBySortOrderDepartmentSortOrder(
    RecordList<DepartmentParticipantTitle>& titles) {
    sortWithComparison(titles, &sortBySortOrderDepartmentSortOrder);
}

void copyFromMasterDepartmentParticipantTitle(DepartmentParticipantTitle& title,
                                              const MasterDepartmentParticipantTitle& master) {
    title.setDepartmentParticipantTitleUUID(master.masterDepartmentParticipantTitleUUID());
    // copyFromMasterDepartment gives a production department the master department's key, so this
    // key leads to the department copied that way.
    title.setDepartmentUUID(master.masterDepartmentUUID());
    title.setTitle(master.title());
    title.setIncludeInCallSheetHeaderFlag(master.includeInCallSheetHeaderFlag());
    title.setIncludeInCallSheetFooterFlag(master.includeInCallSheetFooterFlag());
    title.setAboveTheLineFlag(master.aboveTheLineFlag());
    title.setSortOrder(master.sortOrder());
    title.setPrintSidesFlag(master.printSidesFlag());
    title.setCallSheetTimeType(master.callSheetTimeType());
    title.setCallSheetTimePlusMinus(master.callSheetTimePlusMinus());
    title.setCallSheetHeaderSortOrder(master.callSheetHeaderSortOrder());
    title.setCallSheetFooterSortOrder(master.callSheetFooterSortOrder());
    title.setDefaultWrapTimeType(master.defaultWrapTimeType());
}

}  // namespace kestrin
