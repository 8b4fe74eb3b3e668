#include "kestrin/callsheet/additional_crew_repository.h"

#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"

namespace kestrin {

namespace {

const FinderText kRequestsOfDay(
    "SELECT AdditionalCrewUUID FROM tblAdditionalCrew WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kRequestsOfBoard(
    "SELECT a.AdditionalCrewUUID FROM tblAdditionalCrew a JOIN tblStripBoardDay d ON "
    "d.StripBoardDayUUID = a.StripBoardDayUUID WHERE d.StripBoardUUID = ? AND a.DeletedFlag = 0");

struct RequestPlace {
    bool titleFound = false;
    qint64 departmentSortOrder = 0;
    qint64 titleSortOrder = 0;
};

RequestPlace requestPlace(const AdditionalCrew& request) {
    RequestPlace place;
    Production* production = request.production();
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
    if (!receiver.titleFound) {
        return 0;
    }
    if (receiver.titleSortOrder != other.titleSortOrder) {
        return receiver.titleSortOrder > other.titleSortOrder ? 1 : -1;
    }
    return 0;
}

}  // namespace

void retainAdditionalCrewForStripBoardDayUUID(Production& production,
                                              RecordList<AdditionalCrew>& list,
                                              const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kRequestsOfDay, {stripBoardDayUUID}));
}

void retainAdditionalCrewForStripBoardUUID(Production& production, RecordList<AdditionalCrew>& list,
                                           const QString& stripBoardUUID) {
    retainRecords(production, list, Query(kRequestsOfBoard, {stripBoardUUID}));
}

void copyAdditionalCrew(AdditionalCrew& target, const AdditionalCrew& source) {
    target.setStripBoardDayUUID(source.stripBoardDayUUID());
    target.setDepartmentParticipantTitleUUID(source.departmentParticipantTitleUUID());
    target.setQuantity(source.quantity());
}

int sortByDepartmentTitleSortOrder(const AdditionalCrew& receiver, const AdditionalCrew& other) {
    return compareRequestPlaces(requestPlace(receiver), requestPlace(other));
}

void sortAdditionalCrewByDepartmentTitleSortOrder(RecordList<AdditionalCrew>& requests) {
    sortRowsByKeys(requests, &requestPlace, &compareRequestPlaces);
}

}  // namespace kestrin
