/*
 * Ranks requests by a small key, read from the title and its department by requestPlace and
 * compared by compareRequestPlaces. The pair comparison looks both keys up on each call, while the
 * list sort hands the two functions to sortRowsByKeys.
 */
#include "kestrin/callsheet/additional_crew_repository.h"

#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"

namespace kestrin {

namespace {

struct RequestPlace {
    bool titleFound = false;
    qint64 departmentSortOrder = 0;
    qint64 titleSortOrder = 0;
};

RequestPlace requestPlace(const AdditionalCrew& request) {
    RequestPlace place;
    Production* production = request.production();
    // A request that belongs to no production keeps the zero place, like one whose title is not
    // found.
    if (!production) {
        return place;
    }
    const auto title = getRecordForUUID<DepartmentParticipantTitle>(
        *production, request.departmentParticipantTitleUUID());
    if (!title) {
        return place;
    }
    place.titleFound = true;
    place.titleSortOrder = title->sortOrder();
    if (const auto department =
            getRecordForUUID<Department>(*production, title->departmentUUID())) {
        place.departmentSortOrder = department->sortOrder();
    }
    return place;
}

int compareRequestPlaces(const RequestPlace& receiver, const RequestPlace& other) {
    if (receiver.departmentSortOrder != other.departmentSortOrder) {
        return receiver.departmentSortOrder > other.departmentSortOrder ? 1 : -1;
    }
    // Only the receiver's title is tested, so swapping the sides can change the answer: in equal
    // departments, a missing title against one of order 5 gives 0, the reverse gives 1.
    if (!receiver.titleFound) {
        return 0;
    }
    if (receiver.titleSortOrder != other.titleSortOrder) {
        return receiver.titleSortOrder > other.titleSortOrder ? 1 : -1;
    }
    return 0;
}

}  // namespace

int sortByDepartmentTitleSortOrder(const AdditionalCrew& receiver, const AdditionalCrew& other) {
    return compareRequestPlaces(requestPlace(receiver), requestPlace(other));
}

void sortAdditionalCrewByDepartmentTitleSortOrder(RecordList<AdditionalCrew>& requests) {
    sortRowsByKeys(requests, &requestPlace, &compareRequestPlaces);
}

}  // namespace kestrin
