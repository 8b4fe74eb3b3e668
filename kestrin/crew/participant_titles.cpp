/*
 * Works out the department and title texts shown for a participant and puts crew lists in order.
 * The first-unit functions go through firstMembershipOf, which reads the memberships with their
 * unit, department and title in one joined query and keeps the one that sorts first. The text
 * look-ups then let a cached record override what the database returned. The list sort ranks by
 * the same four criteria as the pairwise comparison but fetches the department and title orders
 * beforehand, so the two have to change together.
 */
#include "kestrin/crew/participant_titles.h"

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/catalogue_tables.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/unit.h"

namespace kestrin {

namespace {

const FinderText kLiveDepartmentTitle(
    "SELECT Title FROM tblDepartment WHERE DepartmentUUID = ? AND DeletedFlag = 0");
const FinderText kLiveParticipantTitle(
    "SELECT Title FROM tblDepartmentParticipantTitle WHERE DepartmentParticipantTitleUUID = ? AND "
    "DeletedFlag = 0");

// The Title of a department or title: a cached record's own (which views may have changed), else
// the stored one of the live row; none when there is neither.
template <class R>
std::optional<QString> titleWithCache(Production& production, const QString& key,
                                      const std::optional<QString>& stored) {
    // A cached record decides alone: when it is flagged deleted the result is none, even if
    // `stored` carries a text read from the database.
    if (const auto cached = recordForUUID<R>(production, key)) {
        return cached->deletedFlag() == 0 ? std::optional<QString>(cached->title()) : std::nullopt;
    }
    return stored;
}

// The same, the stored title read without loading a record (crew lists ask this for every row
// they paint).
template <class R>
std::optional<QString> titleOfRecord(Production& production, const FinderText& finder,
                                     const QString& key) {
    // The stored title passed on as none is not used, since the record was just found in the
    // cache. Only a key that is not cached costs a query.
    if (recordForUUID<R>(production, key)) {
        return titleWithCache<R>(production, key, std::nullopt);
    }
    const std::optional<QStringList> titles = textsForQuery(production, finder, {key});
    // A failed query and a key without a live row both end as none, so callers cannot tell them
    // apart.
    if (!titles || titles->isEmpty()) {
        return std::nullopt;
    }
    return titles->front();
}

std::optional<QString> departmentTitleOf(Production& production, const QString& departmentUUID) {
    return titleOfRecord<Department>(production, kLiveDepartmentTitle, departmentUUID);
}

std::optional<QString> titleOf(Production& production, const QString& titleUUID) {
    return titleOfRecord<DepartmentParticipantTitle>(production, kLiveParticipantTitle, titleUUID);
}

// With each membership its live unit, department and title (NULL when there is none).
const FinderText kMembershipsWithUnits(
    "SELECT tblUnitParticipant.UnitParticipantUUID, tblUnitParticipant.DepartmentUUID, "
    "tblUnitParticipant.DepartmentParticipantTitleUUID, tblUnit.UnitUUID, tblUnit.MainUnitFlag, "
    "tblUnit.SortOrder, tblDepartment.DepartmentUUID, tblDepartment.Title, "
    "tblDepartmentParticipantTitle.DepartmentParticipantTitleUUID, "
    "tblDepartmentParticipantTitle.Title FROM tblUnitParticipant LEFT JOIN tblUnit ON "
    "tblUnit.UnitUUID = tblUnitParticipant.UnitUUID AND tblUnit.DeletedFlag = 0 LEFT JOIN "
    "tblDepartment ON tblDepartment.DepartmentUUID = tblUnitParticipant.DepartmentUUID AND "
    "tblDepartment.DeletedFlag = 0 LEFT JOIN tblDepartmentParticipantTitle ON "
    "tblDepartmentParticipantTitle.DepartmentParticipantTitleUUID = "
    "tblUnitParticipant.DepartmentParticipantTitleUUID AND "
    "tblDepartmentParticipantTitle.DeletedFlag = 0 WHERE tblUnitParticipant.ParticipantUUID = ? "
    "AND tblUnitParticipant.DeletedFlag = 0");

// Plain copies of one joined row, enough to show texts without loading the membership record. The
// department and title keys are the membership's own and may name a deleted row; the two optionals
// tell whether the join found a live one.
struct FirstMembership {
    QString unitParticipantUUID;
    QString departmentUUID;
    QString departmentParticipantTitleUUID;
    // The stored titles of the live department and title; none when the row is missing.
    std::optional<QString> storedDepartmentTitle;
    std::optional<QString> storedTitle;
};

// The participant's first live membership after sorting by unit, read with its unit in one query:
// the crew lists ask this twice for every row they paint.
std::optional<FirstMembership> firstMembershipOf(Production& production,
                                                 const QString& participantUUID) {
    struct Placed {
        FirstMembership membership;
        // None when the membership's unit is missing or deleted; such a membership still takes
        // part in the sorting.
        std::optional<UnitPlace> unit;
    };
    std::vector<Placed> placed;
    const auto rows = rowsForQuery(production, kMembershipsWithUnits, {participantUUID});
    // A failed query is treated like a participant without memberships. Columns are read by
    // position, so the indexes below have to follow the SELECT list: 0 to 2 are the membership's
    // keys, 3 to 5 the unit, 6 and 7 the department, 8 and 9 the title.
    for (const QStringList& row : rows.value_or(std::vector<QStringList>())) {
        std::optional<UnitPlace> unit;
        if (!row[3].isEmpty()) {
            unit = UnitPlace{row[4].toLongLong(), row[5].toLongLong()};
        }
        // Tests the joined key, not the text: a live department with an empty Title gives an empty
        // text, while a join without a match gives none.
        const auto titleIfFound = [&row](int key, int title) {
            return row[key].isEmpty() ? std::nullopt : std::optional<QString>(row[title]);
        };
        placed.push_back(Placed{
            FirstMembership{row[0], row[1], row[2], titleIfFound(6, 7), titleIfFound(8, 9)}, unit});
    }
    if (placed.empty()) {
        return std::nullopt;
    }
    // Only the unit's place is compared and the query has no ORDER BY, so between two memberships
    // of equal place this states no preference.
    mergeSort(placed, [](const Placed& later, const Placed& earlier) {
        return compareUnitPlaces(later.unit, earlier.unit) < 0;
    });
    return placed.front().membership;
}

template <class R>
qint64 sortOrderOf(Production* production, const QString& key) {
    // Without a production or a record the order counts as 0, which places the participant ahead
    // of those with positive orders.
    const auto record = production ? getRecordForUUID<R>(*production, key) : nullptr;
    return record ? record->sortOrder() : 0;
}

}  // namespace

UnitParticipantPtr firstUnitParticipantFound(Production& production,
                                             const QString& participantUUID) {
    // Only the winning membership is loaded as a record; the others stay rows of text.
    const std::optional<FirstMembership> first = firstMembershipOf(production, participantUUID);
    return first ? getRecordForUUID<UnitParticipant>(production, first->unitParticipantUUID)
                 : nullptr;
}

std::optional<QString> departmentTitle(Production& production, const Participant& participant) {
    if (participant.departmentUUID().isEmpty()) {
        return QString();
    }
    return departmentTitleOf(production, participant.departmentUUID());
}

std::optional<QString> titleInMainUnit(Production& production, const Participant& participant) {
    const auto membership = getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
        production, participant.participantUUID(), mainUnitUUID(production),
        participant.departmentUUID());
    if (!membership) {
        return std::nullopt;
    }
    return titleOf(production, membership->departmentParticipantTitleUUID());
}

namespace {

// Takes the text from the joined row, so no further query is needed. A department that is not
// found becomes an empty text, which lets the fallback to the participant's own department test a
// single condition.
QString departmentTitleOfFirst(Production& production,
                               const std::optional<FirstMembership>& first) {
    if (!first) {
        return QString();
    }
    return titleWithCache<Department>(production, first->departmentUUID,
                                      first->storedDepartmentTitle)
        .value_or(QString());
}

// Unlike its department counterpart this lets none through, because titleInFirstUnitFound hands it
// to its callers; titleOfFirstOrOwn turns it into an empty text itself.
std::optional<QString> titleOfFirst(Production& production,
                                    const std::optional<FirstMembership>& first) {
    if (!first) {
        return QString();
    }
    return titleWithCache<DepartmentParticipantTitle>(
        production, first->departmentParticipantTitleUUID, first->storedTitle);
}

// With a first membership in "Camera" and an own department "Grip" the result is "Camera". If the
// membership's department is deleted or has an empty Title, "Grip" is looked up instead; when that
// is not found either, the empty text is returned.
QString departmentTitleOfFirstOrOwn(Production& production,
                                    const std::optional<FirstMembership>& first,
                                    const Participant& participant) {
    const QString fromUnit = departmentTitleOfFirst(production, first);
    if (!fromUnit.isEmpty() || participant.departmentUUID().isEmpty()) {
        return fromUnit;
    }
    return departmentTitleOf(production, participant.departmentUUID()).value_or(fromUnit);
}

// Falls back independently of the department: a first membership with a live department but no
// live title gives that department beside the participant's own title, so one crew row can mix
// both sources.
QString titleOfFirstOrOwn(Production& production, const std::optional<FirstMembership>& first,
                          const Participant& participant) {
    const QString fromUnit = titleOfFirst(production, first).value_or(QString());
    if (!fromUnit.isEmpty() || participant.departmentParticipantTitleUUID().isEmpty()) {
        return fromUnit;
    }
    return titleOf(production, participant.departmentParticipantTitleUUID()).value_or(fromUnit);
}

}  // namespace

QString departmentTitleInFirstUnitFound(Production& production, const Participant& participant) {
    return departmentTitleOfFirst(production,
                                  firstMembershipOf(production, participant.participantUUID()));
}

std::optional<QString> titleInFirstUnitFound(Production& production,
                                             const Participant& participant) {
    return titleOfFirst(production, firstMembershipOf(production, participant.participantUUID()));
}

UnitOrParticipantTitles titlesForUnitOrParticipant(Production& production,
                                                   const Participant& participant) {
    const auto first = firstMembershipOf(production, participant.participantUUID());
    return {departmentTitleOfFirstOrOwn(production, first, participant),
            titleOfFirstOrOwn(production, first, participant)};
}

int sortParticipantsBySortOrderLastNameFirstName(const Participant& receiver,
                                                 const Participant& other) {
    // One participant with a production is enough. If neither has one, the department and title
    // orders are all 0 and the call-sheet order and names decide.
    Production* production = receiver.production() ? receiver.production() : other.production();
    // A nonzero result ends the comparison. Department orders 10 and 20 give -1 whatever the
    // titles are; with equal departments, title orders 5 and 3 give 1 and the call-sheet order is
    // not looked at.
    if (const int byDepartment =
            compareIntegers(sortOrderOf<Department>(production, receiver.departmentUUID()),
                            sortOrderOf<Department>(production, other.departmentUUID()))) {
        return byDepartment;
    }
    if (const int byTitle =
            compareIntegers(sortOrderOf<DepartmentParticipantTitle>(
                                production, receiver.departmentParticipantTitleUUID()),
                            sortOrderOf<DepartmentParticipantTitle>(
                                production, other.departmentParticipantTitleUUID()))) {
        return byTitle;
    }
    if (const int byCallSheet =
            compareIntegers(receiver.callSheetSortOrder(), other.callSheetSortOrder())) {
        return byCallSheet;
    }
    return sortParticipantByLastNameFirstName(receiver, other);
}

void sortParticipantListBySortOrderLastNameFirstName(RecordList<Participant>& participants) {
    // Also keeps front() below from being called on an empty list.
    if (participants.size() < 2) {
        return;
    }
    // The order of each participant's own department and title, looked up once for the whole
    // sort: the comparison itself would look both up for every pair it compares.
    Production* production = participants.front()->production();
    // The first participant's production stands for the whole list. Without it the pairwise
    // comparison is used, which can still take a production from either participant of a pair.
    if (!production) {
        sortWithComparison(participants, &sortParticipantsBySortOrderLastNameFirstName);
        return;
    }
    // A participant with its two looked-up orders; the call-sheet order and name are read from the
    // participant itself while sorting.
    struct Keyed {
        ParticipantPtr participant;
        qint64 departmentOrder;
        qint64 titleOrder;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(participants.size());
    {
        // All departments and titles are retained before the loop asks for them one by one. Both
        // sets end with this block, as the sort needs only the numbers copied into `keyed`.
        RetainedRecords<Department> departments(*production);
        departments.retainAll();
        RetainedRecords<DepartmentParticipantTitle> titles(*production);
        titles.retainAll();
        for (const auto& participant : participants) {
            keyed.push_back(Keyed{
                participant, sortOrderOf<Department>(production, participant->departmentUUID()),
                sortOrderOf<DepartmentParticipantTitle>(
                    production, participant->departmentParticipantTitleUUID())});
        }
    }
    // Has to rank like sortParticipantsBySortOrderLastNameFirstName, or lists with and without a
    // production would be ordered differently. A later entry goes ahead only on a negative result:
    // with department orders 2 and 2 and title orders 1 and 4, `order` is -1.
    mergeSort(keyed, [](const Keyed& later, const Keyed& earlier) {
        int order = compareIntegers(later.departmentOrder, earlier.departmentOrder);
        if (order == 0) {
            order = compareIntegers(later.titleOrder, earlier.titleOrder);
        }
        if (order == 0) {
            order = compareIntegers(later.participant->callSheetSortOrder(),
                                    earlier.participant->callSheetSortOrder());
        }
        if (order == 0) {
            order = sortParticipantByLastNameFirstName(*later.participant, *earlier.participant);
        }
        return order < 0;
    });
    // `keyed` has one entry for each participant, so the list is overwritten slot by slot and
    // keeps its size.
    for (std::size_t index = 0; index < keyed.size(); ++index) {
        participants[index] = keyed[index].participant;
    }
}

}  // namespace kestrin
