// A unit membership (UnitParticipant): one participant in one unit, department and title. Its
// starting values and the three orders in which views and reports list memberships. Look-ups go
// through the membership's own production; a record without one finds nothing.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"

#include <optional>

namespace kestrin {

// A new membership: AddToAllStripsFlag 1 (the record's own starting value; the table's column
// default is 0), the rest empty or 0, nothing dirty.
UnitParticipantPtr newUnitParticipant();

// Comparisons: -1 when the receiver belongs first, 1 after, 0 the same place.
// By title SortOrder (a missing title counts 0), then CallSheetSortOrder, then the participants'
// names (the file creator first).
int sortByTitleParticipantName(const UnitParticipant& receiver, const UnitParticipant& other);
// What sortByTitleParticipantName compares of a membership, read once: its title's SortOrder, its
// CallSheetSortOrder and its participant (none when not found). The same answers as the
// comparison of the memberships.
struct MembershipOrder {
    qint64 titleSortOrder = 0;
    qint64 callSheetSortOrder = 0;
    ParticipantPtr participant;
};
MembershipOrder membershipOrder(const UnitParticipant& membership);
int compareMembershipOrders(const MembershipOrder& receiver, const MembershipOrder& other);
// By unit, the main unit's memberships after all others, the rest by the units' SortOrder; equal
// sort orders never answer 0 (the receiver goes after), only a missing unit of the receiver does.
int sortByUnit(const UnitParticipant& receiver, const UnitParticipant& other);
// The unit of a membership as sortByUnit orders it: whether it is the main unit and its SortOrder;
// none for a unit that can't be found. The same answers as sortByUnit for those places.
struct UnitPlace {
    qint64 mainUnitFlag = 0;
    qint64 sortOrder = 0;
};
int compareUnitPlaces(const std::optional<UnitPlace>& receiver,
                      const std::optional<UnitPlace>& other);
// By department SortOrder (a missing department counts 0), then as sortByTitleParticipantName.
int sortByDepartmentSortOrderTitleParticipantName(const UnitParticipant& receiver,
                                                  const UnitParticipant& other);

// Stable sorts of a membership list by those comparisons (which are not strict weak orderings);
// the title-and-name sort reads each membership's order once, under one snapshot of the file.
void sortUnitParticipantsByTitleParticipantName(RecordList<UnitParticipant>& memberships);
void sortUnitParticipantsByUnit(RecordList<UnitParticipant>& memberships);
void sortUnitParticipantsByDepartmentSortOrderTitleParticipantName(
    RecordList<UnitParticipant>& memberships);

}  // namespace kestrin
