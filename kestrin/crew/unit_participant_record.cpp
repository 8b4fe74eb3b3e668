/*
 * Orders unit memberships by title, by unit or by department, comparing values that live in other
 * records. Those records are looked up through the production each membership belongs to, and a
 * missing one gets a default instead of stopping the sort. The title sort gathers its keys once
 * before sorting, while the unit and department sorts look records up again in each comparison.
 */
#include "kestrin/crew/unit_participant_record.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit.h"

#include <QHash>

namespace kestrin {

namespace {

// A membership that belongs to no production gives null, the same answer as a key without a
// record, so callers handle both in one way.
template <class R>
std::shared_ptr<R> lookUp(const UnitParticipant& membership, const QString& key) {
    Production* production = membership.production();
    return production ? getRecordForUUID<R>(*production, key) : nullptr;
}

qint64 titleSortOrder(const UnitParticipant& membership) {
    const auto title =
        lookUp<DepartmentParticipantTitle>(membership, membership.departmentParticipantTitleUUID());
    // A missing title shares place 0 with titles whose SortOrder is 0.
    return title ? title->sortOrder() : 0;
}

qint64 departmentSortOrder(const UnitParticipant& membership) {
    const auto department = lookUp<Department>(membership, membership.departmentUUID());
    return department ? department->sortOrder() : 0;
}

}  // namespace

UnitParticipantPtr newUnitParticipant() {
    return std::make_shared<UnitParticipant>();
}

// The participant in the result may be null; compareMembershipOrders allows for that.
MembershipOrder membershipOrder(const UnitParticipant& membership) {
    return {titleSortOrder(membership), membership.callSheetSortOrder(),
            lookUp<Participant>(membership, membership.participantUUID())};
}

int compareMembershipOrders(const MembershipOrder& receiver, const MembershipOrder& other) {
    // A result other than zero is returned at once; zero moves on to the next key. The names
    // therefore count only when both the title order and the call sheet order are equal.
    if (const int byTitle = compareIntegers(receiver.titleSortOrder, other.titleSortOrder)) {
        return byTitle;
    }
    if (const int byCallSheet =
            compareIntegers(receiver.callSheetSortOrder, other.callSheetSortOrder)) {
        return byCallSheet;
    }
    // Without both people there are no names to compare, so the two memberships tie.
    if (!receiver.participant || !other.participant) {
        return 0;
    }
    return sortParticipantByLastNameFirstName(*receiver.participant, *other.participant);
}

int sortByTitleParticipantName(const UnitParticipant& receiver, const UnitParticipant& other) {
    return compareMembershipOrders(membershipOrder(receiver), membershipOrder(other));
}

// A main unit ranks after the others: receiver flag 1 against 0 gives 1, and 0 against 1 gives -1.
// Two main units, or two ordinary ones, go on to SortOrder.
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
    // Reached when the other is not a main unit. A missing receiver ties here, whatever the
    // other's SortOrder, while a receiver of order 2 against a missing other gives 1 because 2 < 0
    // fails.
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
    // The title, call sheet and name keys are looked up only when the departments tie.
    if (const int byDepartment =
            compareIntegers(departmentSortOrder(receiver), departmentSortOrder(other))) {
        return byDepartment;
    }
    return sortByTitleParticipantName(receiver, other);
}

void sortUnitParticipantsByTitleParticipantName(RecordList<UnitParticipant>& memberships) {
    // Besides saving work, this keeps front() below from being called on an empty list.
    if (memberships.size() < 2) {
        return;
    }
    Production* production = memberships.front()->production();
    // One snapshot, on the first membership's database, stays open while all the keys are read, so
    // the list is expected to come from a single production.
    const ReadSnapshot reading(production ? production->database() : nullptr);
    // Keyed by the record's address, which stays the same while the sort moves the shared pointers
    // around. A membership listed twice simply shares one entry.
    QHash<const UnitParticipant*, MembershipOrder> orders;
    for (const auto& membership : memberships) {
        orders.insert(membership.get(), membershipOrder(*membership));
    }
    mergeSort(memberships, [&orders](const UnitParticipantPtr& later,
                                     const UnitParticipantPtr& earlier) {
        // True only when the later one ranks strictly before the earlier; a tie gives false, so
        // equal memberships have no reason to change places.
        return compareMembershipOrders(orders.value(later.get()), orders.value(earlier.get())) < 0;
    });
}

void sortUnitParticipantsByUnit(RecordList<UnitParticipant>& memberships) {
    sortWithComparison(memberships, &sortByUnit);
}

void sortUnitParticipantsByDepartmentSortOrderTitleParticipantName(
    RecordList<UnitParticipant>& memberships) {
    sortWithComparison(memberships, &sortByDepartmentSortOrderTitleParticipantName);
}

}  // namespace kestrin
