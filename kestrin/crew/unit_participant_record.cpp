#include "kestrin/crew/unit_participant_record.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit.h"

namespace kestrin {

namespace {

template <class R>
std::shared_ptr<R> lookUp(const UnitParticipant& membership, const QString& key) {
    Production* production = membership.production();
    return production ? getRecordForUUID<R>(*production, key) : nullptr;
}

qint64 titleSortOrder(const UnitParticipant& membership) {
    const auto title =
        lookUp<DepartmentParticipantTitle>(membership, membership.departmentParticipantTitleUUID());
    return title ? title->sortOrder() : 0;
}

qint64 departmentSortOrder(const UnitParticipant& membership) {
    const auto department = lookUp<Department>(membership, membership.departmentUUID());
    return department ? department->sortOrder() : 0;
}

}  // namespace

UnitParticipantPtr newUnitParticipant() {
    auto membership = std::make_shared<UnitParticipant>();
    membership->setAddToAllStripsFlag(1);
    membership->clearDirtyFlags();
    return membership;
}

int sortByTitleParticipantName(const UnitParticipant& receiver, const UnitParticipant& other) {
    if (const int byTitle = compareIntegers(titleSortOrder(receiver), titleSortOrder(other))) {
        return byTitle;
    }
    if (const int byCallSheet =
            compareIntegers(receiver.callSheetSortOrder(), other.callSheetSortOrder())) {
        return byCallSheet;
    }
    const auto first = lookUp<Participant>(receiver, receiver.participantUUID());
    const auto second = lookUp<Participant>(other, other.participantUUID());
    if (!first || !second) {
        return 0;
    }
    return sortParticipantByLastNameFirstName(*first, *second);
}

int compareUnitPlaces(const std::optional<UnitPlace>& receiver,
                      const std::optional<UnitPlace>& other) {
    // A place that can't be found counts as an ordinary unit of SortOrder 0.
    const qint64 receiverMain = receiver ? receiver->mainUnitFlag : 0;
    const qint64 otherMain = other ? other->mainUnitFlag : 0;
    if (receiverMain == 1 && otherMain == 0) {
        return 1;
    }
    if (receiverMain == 0 && otherMain == 1) {
        return -1;
    }
    if (!receiver) {
        return 0;
    }
    // The units' own order never answers "same": a tie puts the receiver after.
    return receiver->sortOrder < (other ? other->sortOrder : 0) ? -1 : 1;
}

int sortByUnit(const UnitParticipant& receiver, const UnitParticipant& other) {
    const auto placeOf = [](const UnitParticipant& membership) -> std::optional<UnitPlace> {
        const auto unit = lookUp<Unit>(membership, membership.unitUUID());
        if (!unit) {
            return std::nullopt;
        }
        return UnitPlace{unit->mainUnitFlag(), unit->sortOrder()};
    };
    return compareUnitPlaces(placeOf(receiver), placeOf(other));
}

int sortByDepartmentSortOrderTitleParticipantName(const UnitParticipant& receiver,
                                                  const UnitParticipant& other) {
    if (const int byDepartment =
            compareIntegers(departmentSortOrder(receiver), departmentSortOrder(other))) {
        return byDepartment;
    }
    return sortByTitleParticipantName(receiver, other);
}

void sortUnitParticipantsByTitleParticipantName(RecordList<UnitParticipant>& memberships) {
    sortWithComparison(memberships, &sortByTitleParticipantName);
}

void sortUnitParticipantsByUnit(RecordList<UnitParticipant>& memberships) {
    sortWithComparison(memberships, &sortByUnit);
}

void sortUnitParticipantsByDepartmentSortOrderTitleParticipantName(
    RecordList<UnitParticipant>& memberships) {
    sortWithComparison(memberships, &sortByDepartmentSortOrderTitleParticipantName);
}

}  // namespace kestrin
