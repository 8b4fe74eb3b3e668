/*
 * Finds, counts and sorts rows of tblScheduledDepartmentParticipant. The finders and existence
 * tests bind their keys to the SQL texts at the top, which pass over soft-deleted assignments.
 * Sorting comes in two forms that must agree: pair comparisons that look up titles, departments
 * and people on each call, and list sorts that first gather those values into one place per row
 * and then compare from memory. The list sorts meet in sortEachByPlaces, which takes the
 * comparison as a parameter, so a change to a sort rule has to be made in both forms.
 */
#include "kestrin/crew/scheduled_department_participant_repository.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_participant.h"

#include <QHash>
#include <optional>
#include <vector>

namespace kestrin {

namespace {

// Filters on the crew call alone, so assignments from different departments and days, with either
// AdditionalCrewFlag value, come back together.
const FinderText kAssignmentsOfCrewCall(
    "SELECT ScheduledDepartmentParticipantUUID FROM tblScheduledDepartmentParticipant "
    "WHERE ScheduledParticipantUUID = ? AND DeletedFlag = 0");
const FinderText kScheduledDepartmentParticipantOfDepartment(
    "SELECT ScheduledDepartmentParticipantUUID FROM tblScheduledDepartmentParticipant WHERE "
    "ScheduledDepartmentUUID = ? AND DeletedFlag = 0");
// Same filter as kScheduledDepartmentParticipantOfDepartment. The ORDER BY settles the order in
// the text itself, since SQL promises no order without one.
const FinderText kOfDepartmentInRowOrder(
    "SELECT ScheduledDepartmentParticipantUUID FROM tblScheduledDepartmentParticipant WHERE "
    "ScheduledDepartmentUUID = ? AND DeletedFlag = 0 ORDER BY rowid");
// The flag is the second bound value, so one text serves both the regular-crew finder (0) and the
// additional-crew finder (1).
const FinderText kOfDepartmentWithFlag(
    "SELECT ScheduledDepartmentParticipantUUID FROM tblScheduledDepartmentParticipant WHERE "
    "ScheduledDepartmentUUID = ? AND AdditionalCrewFlag = ? AND DeletedFlag = 0");
const FinderText kAdditionalOfDepartmentAndTitle(
    "SELECT ScheduledDepartmentParticipantUUID FROM tblScheduledDepartmentParticipant WHERE "
    "ScheduledDepartmentUUID = ? AND DepartmentParticipantTitleUUID = ? AND "
    "AdditionalCrewFlag = 1 AND DeletedFlag = 0");
const FinderText kOfDepartmentAndCall(
    "SELECT ScheduledDepartmentParticipantUUID FROM tblScheduledDepartmentParticipant WHERE "
    "ScheduledDepartmentUUID = ? AND ScheduledParticipantUUID = ? AND DeletedFlag = 0");
const FinderText kOfDepartmentCallAndTitle(
    "SELECT ScheduledDepartmentParticipantUUID FROM tblScheduledDepartmentParticipant WHERE "
    "ScheduledDepartmentUUID = ? AND ScheduledParticipantUUID = ? AND "
    "DepartmentParticipantTitleUUID = ? AND DeletedFlag = 0");
// The day is stored on the scheduled department, hence the join. Columns carry their table name
// because ScheduledDepartmentUUID occurs in both tables and would otherwise be ambiguous.
const FinderText kOfCallOnDay(
    "SELECT tblScheduledDepartmentParticipant.ScheduledDepartmentParticipantUUID "
    "FROM tblScheduledDepartmentParticipant JOIN tblScheduledDepartment "
    "ON tblScheduledDepartment.ScheduledDepartmentUUID = "
    "tblScheduledDepartmentParticipant.ScheduledDepartmentUUID "
    "WHERE tblScheduledDepartmentParticipant.ScheduledParticipantUUID = ? "
    "AND tblScheduledDepartment.StripBoardDayUUID = ? "
    "AND tblScheduledDepartmentParticipant.DeletedFlag = 0");
// The order follows the assignment table's rowid, not the department's, so assignments of
// different departments can come back interleaved.
const FinderText kOfDay(
    "SELECT tblScheduledDepartmentParticipant.ScheduledDepartmentParticipantUUID "
    "FROM tblScheduledDepartmentParticipant JOIN tblScheduledDepartment "
    "ON tblScheduledDepartment.ScheduledDepartmentUUID = "
    "tblScheduledDepartmentParticipant.ScheduledDepartmentUUID "
    "WHERE tblScheduledDepartment.StripBoardDayUUID = ? "
    "AND tblScheduledDepartmentParticipant.DeletedFlag = 0 "
    "ORDER BY tblScheduledDepartmentParticipant.rowid");
// Regular crew only; kCountAnyOfCall below is the same count without the flag test. Swapping the
// two changes the answer for a call that has just additional-crew rows.
const FinderText kCountCrewOfCall(
    "SELECT COUNT(ScheduledDepartmentParticipantUUID) FROM tblScheduledDepartmentParticipant "
    "WHERE ScheduledParticipantUUID = ? AND AdditionalCrewFlag = 0 AND DeletedFlag = 0");
const FinderText kCountAnyOfCall(
    "SELECT COUNT(ScheduledDepartmentParticipantUUID) FROM tblScheduledDepartmentParticipant "
    "WHERE ScheduledParticipantUUID = ? AND DeletedFlag = 0");
const FinderText kCountCrewOfDepartmentCallAndTitle(
    "SELECT COUNT(ScheduledDepartmentParticipantUUID) FROM tblScheduledDepartmentParticipant "
    "WHERE ScheduledDepartmentUUID = ? AND ScheduledParticipantUUID = ? AND "
    "DepartmentParticipantTitleUUID = ? AND AdditionalCrewFlag = 0 AND DeletedFlag = 0");
// Tests neither title nor flag, so one crew call listed under the department with two titles
// counts 2.
const FinderText kCountOfDepartmentAndCall(
    "SELECT COUNT(ScheduledDepartmentParticipantUUID) FROM tblScheduledDepartmentParticipant "
    "WHERE ScheduledDepartmentUUID = ? AND ScheduledParticipantUUID = ? AND DeletedFlag = 0");

using SortOrder = std::optional<qint64>;

// Two looked-up sort orders; a missing one last.
int compareSortOrderNeverSame(const SortOrder& receiver, const SortOrder& other) {
    // Covers the cases where a value is absent, so that the dereferences below are reached with
    // both present.
    if (!receiver || !other) {
        // A receiver with 7 against a missing other gives -1, the reverse gives 1, and two missing
        // ones give 0, which lets the callers go on to their next key.
        return receiver ? -1 : (other ? 1 : 0);
    }
    return compareIntegers(*receiver, *other);
}

// An empty result means that no live title was found. It is kept apart from a stored SortOrder of
// 0, which is an ordinary value and sorts by its number.
SortOrder titleSortOrder(Production& production, const ScheduledDepartmentParticipant& row) {
    const auto title = liveRecordForUUID<DepartmentParticipantTitle>(
        production, row.departmentParticipantTitleUUID());
    return title ? SortOrder(title->sortOrder()) : std::nullopt;
}

// Takes two steps, from the assignment to its scheduled department and from there to the
// department. A break at either step gives an empty result, so both kinds of gap sort alike.
SortOrder departmentSortOrder(Production& production, const ScheduledDepartmentParticipant& row) {
    const auto scheduled =
        liveRecordForUUID<ScheduledDepartment>(production, row.scheduledDepartmentUUID());
    const auto department =
        scheduled ? liveRecordForUUID<Department>(production, scheduled->departmentUUID())
                  : nullptr;
    return department ? SortOrder(department->sortOrder()) : std::nullopt;
}

// Reaches the person through the crew call, as the assignment itself holds no participant key that
// is used here. Null when either the call or the person is not found live.
ParticipantPtr crewMember(Production& production, const ScheduledDepartmentParticipant& row) {
    const auto crewCall =
        liveRecordForUUID<ScheduledParticipant>(production, row.scheduledParticipantUUID());
    return crewCall ? liveRecordForUUID<Participant>(production, crewCall->participantUUID())
                    : nullptr;
}

// The last tie-breaker of the call sheet, which returns 1 or -1 and never 0. Values 5 and 3 give
// 1, 3 and 5 give -1, but 5 and 5 give -1 whichever row is the receiver. Equal rows thus have no
// symmetric answer, which std::sort does not permit in a comparison; keep this with the merge
// sort.
int callSheetSortOrderStep(const ScheduledDepartmentParticipant& receiver,
                           const ScheduledDepartmentParticipant& other) {
    return receiver.callSheetSortOrder() > other.callSheetSortOrder() ? 1 : -1;
}

// What the list sorts look up once per assignment.
struct AssignmentPlace {
    // Empty when the scheduled department or its department was not found; compares as last.
    SortOrder department;
    SortOrder title;
    // Null when the person was not found, and also when the sort did not ask for crew members.
    ParticipantPtr crewMember;
};

// Sorts each list on its own; what the rows of all the lists look up is read once, unless the
// caller holds it (`lookUpsHeld`).
template <class Compare>
void sortEachByPlaces(Production& production,
                      std::vector<RecordList<ScheduledDepartmentParticipant>>& lists,
                      bool withCrewMembers, bool lookUpsHeld, Compare compare) {
    // One combined list, so that keys shared between the lists are looked up once for the whole
    // batch and not once per list.
    RecordList<ScheduledDepartmentParticipant> all;
    for (const auto& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    // Keyed by the record's address, which is how the comparison below finds a row's place again.
    // A record that stands in two lists gets one entry, since the second insert replaces the first
    // with the same values.
    QHash<const ScheduledDepartmentParticipant*, AssignmentPlace> places;
    // The rows share their department and most of their titles: each is looked up once.
    QHash<QString, SortOrder> departments;
    // Filled only by the loop below. A key without a live record is stored with an empty value, so
    // that a failed look-up is not repeated either.
    QHash<QString, SortOrder> titles;
    // Stays in scope until the sorts are done. It is declared before the held lists and so is
    // destroyed after them.
    const ReadSnapshot reading(production.database());
    // The rows' titles, crew calls and people, read in one query each and held while each row
    // finds its own.
    RetainedRecords<DepartmentParticipantTitle> heldTitles(production);
    RetainedRecords<ScheduledParticipant> crewCalls(production);
    RetainedRecords<Participant> people(production);
    // Skipped when the caller already holds the records. The loop below still looks each key up,
    // so this reading ahead affects how the values are fetched, not which rows are compared.
    if (!lookUpsHeld) {
        retainRecordsForKeys(
            production, heldTitles.list(),
            distinctKeysOf(all, &ScheduledDepartmentParticipant::departmentParticipantTitleUUID));
    }
    // Needed only by comparisons that fall back on the person; the call-sheet order does without
    // these two reads.
    if (withCrewMembers && !lookUpsHeld) {
        retainRecordsForKeys(
            production, crewCalls.list(),
            distinctKeysOf(all, &ScheduledDepartmentParticipant::scheduledParticipantUUID));
        // Must follow the read of the crew calls: the participant keys come from those records,
        // and with crewCalls still empty there would be no keys to read.
        retainRecordsForKeys(
            production, people.list(),
            distinctKeysOf(crewCalls.list(), &ScheduledParticipant::participantUUID));
    }
    // Every row of every list gets a place here, before the first comparison runs.
    for (const auto& row : all) {
        auto department = departments.constFind(row->scheduledDepartmentUUID());
        // On a miss the iterator is replaced by the one that insert returns, so it points to a
        // valid entry in either case. For ten rows of one department, departmentSortOrder runs
        // once.
        if (department == departments.constEnd()) {
            department = departments.insert(row->scheduledDepartmentUUID(),
                                            departmentSortOrder(production, *row));
        }
        // A separate hash from the departments, so an insert here leaves the department iterator
        // valid for its use below.
        auto title = titles.constFind(row->departmentParticipantTitleUUID());
        if (title == titles.constEnd()) {
            title = titles.insert(row->departmentParticipantTitleUUID(),
                                  titleSortOrder(production, *row));
        }
        AssignmentPlace place{*department, *title, nullptr};
        // Found anew for each row, not kept by key as the department and title are; the people and
        // crew calls held above serve these look-ups.
        if (withCrewMembers) {
            place.crewMember = crewMember(production, *row);
        }
        places.insert(row.get(), place);
    }
    // Each list is sorted in place and keeps its own rows; nothing moves from one list to another.
    for (auto& list : lists) {
        mergeSort(list, [&](const ScheduledDepartmentParticipantPtr& later,
                            const ScheduledDepartmentParticipantPtr& earlier) {
            // The later row is passed as the receiver, and true means that it belongs ahead of the
            // earlier one. A comparison of 0 gives false. Under callSheetSortOrderStep, two rows
            // equal on every key give -1 and therefore true.
            return compare(*later, places.value(later.get()), *earlier,
                           places.value(earlier.get())) < 0;
        });
    }
}

// Adapts a single list to sortEachByPlaces. The rows are swapped into a vector of one list and
// swapped back when sorted, so they are not copied. The caller's list is empty in between, and the
// comparison must not read it.
template <class Compare>
void sortByPlaces(Production& production, RecordList<ScheduledDepartmentParticipant>& list,
                  bool withCrewMembers, bool lookUpsHeld, Compare compare) {
    std::vector<RecordList<ScheduledDepartmentParticipant>> lists(1);
    lists.front().swap(list);
    sortEachByPlaces(production, lists, withCrewMembers, lookUpsHeld, compare);
    list.swap(lists.front());
}

// The in-memory counterpart of sortByDepartmentTitleSortOrder. The rows themselves are not needed,
// but the parameters must stay, because sortEachByPlaces passes them to each comparison. It reads
// crewMember, so the sort has to be run with withCrewMembers set, or people would not separate
// equal titles.
int compareByTitleSortOrder(const ScheduledDepartmentParticipant&, const AssignmentPlace& first,
                            const ScheduledDepartmentParticipant&, const AssignmentPlace& second) {
    const int order = compareSortOrderNeverSame(first.title, second.title);
    return order != 0 ? order : compareCrewMembers(first.crewMember.get(), second.crewMember.get());
}

}  // namespace

// Looks everything up anew on each call, which suits comparing two rows; for lists use the sorts
// below.
int sortByDepartmentTitleSortOrder(Production& production,
                                   const ScheduledDepartmentParticipant& receiver,
                                   const ScheduledDepartmentParticipant& other) {
    const int byTitle = compareSortOrderNeverSame(titleSortOrder(production, receiver),
                                                  titleSortOrder(production, other));
    if (byTitle != 0) {
        return byTitle;
    }
    // Reached just on equal or doubly missing titles, so the people are not looked up when the
    // title decides. The temporary pointers live until the comparison returns.
    return compareCrewMembers(crewMember(production, receiver).get(),
                              crewMember(production, other).get());
}

// Can return 0, unlike sortForCallSheet, which builds on it. Departments 2 and 2 with titles 4 and
// missing give -1: the departments tie and the missing title goes last.
int sortByDepartmentDepartmentTitleSortOrder(Production& production,
                                             const ScheduledDepartmentParticipant& receiver,
                                             const ScheduledDepartmentParticipant& other) {
    const int byDepartment = compareSortOrderNeverSame(departmentSortOrder(production, receiver),
                                                       departmentSortOrder(production, other));
    if (byDepartment != 0) {
        return byDepartment;
    }
    return compareSortOrderNeverSame(titleSortOrder(production, receiver),
                                     titleSortOrder(production, other));
}

// The call-sheet step runs only on a tie of department and title, so callSheetSortOrder arranges
// rows within one title and cannot move a row past another title.
int sortForCallSheet(Production& production, const ScheduledDepartmentParticipant& receiver,
                     const ScheduledDepartmentParticipant& other) {
    const int byDepartmentAndTitle =
        sortByDepartmentDepartmentTitleSortOrder(production, receiver, other);
    return byDepartmentAndTitle != 0 ? byDepartmentAndTitle
                                     : callSheetSortOrderStep(receiver, other);
}

void sortScheduledDepartmentParticipantsForCallSheet(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list, bool titlesHeld) {
    // Passes false for the crew members, as this order does not use them; titlesHeld alone decides
    // whether the titles are read ahead.
    sortByPlaces(production, list, false, titlesHeld,
                 [](const ScheduledDepartmentParticipant& receiver, const AssignmentPlace& first,
                    const ScheduledDepartmentParticipant& other, const AssignmentPlace& second) {
                     // The same steps as sortForCallSheet, taken from the gathered places; the two
                     // must be kept in line.
                     int order = compareSortOrderNeverSame(first.department, second.department);
                     if (order == 0) {
                         order = compareSortOrderNeverSame(first.title, second.title);
                     }
                     return order != 0 ? order : callSheetSortOrderStep(receiver, other);
                 });
}

void sortScheduledDepartmentParticipantsByDepartmentTitleSortOrder(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list) {
    sortByPlaces(production, list, true, false, &compareByTitleSortOrder);
}

void sortEachScheduledDepartmentParticipantsListByDepartmentTitleSortOrder(
    Production& production, std::vector<RecordList<ScheduledDepartmentParticipant>>& lists) {
    // The first true asks for crew members, the second skips the reading ahead. The single
    // look-ups still run and rely on what the caller holds.
    sortEachByPlaces(production, lists, true, true, &compareByTitleSortOrder);
}

void retainScheduledDepartmentParticipantsForStripBoardDayUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kOfDay, {stripBoardDayUUID});
}

void retainScheduledDepartmentParticipantsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID) {
    retainRecords(production, list,
                  Query(kScheduledDepartmentParticipantOfDepartment, {scheduledDepartmentUUID}));
}

void retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDInRowOrder(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID) {
    retainRecordsFromRows(production, list, kOfDepartmentInRowOrder, {scheduledDepartmentUUID});
}

void retainCrewScheduledDepartmentParticipantsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID) {
    // The values are bound by position: the department first, then the flag, as
    // kOfDepartmentWithFlag lists them.
    retainRecordsFromRows(production, list, kOfDepartmentWithFlag,
                          {scheduledDepartmentUUID, qint64(0)});
}

void retainAdditionalCrewScheduledDepartmentParticipantsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID) {
    retainRecords(production, list,
                  Query(kOfDepartmentWithFlag, {scheduledDepartmentUUID, qint64(1)}));
}

void retainAdditionalCrewScheduledDepartmentParticipantsForScheduledDepartmentUUIDForDepartmentParticipantTitleUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID, const QString& departmentParticipantTitleUUID) {
    // The flag is fixed at 1 in the SQL text here, so just the two keys are bound.
    retainRecords(production, list,
                  Query(kAdditionalOfDepartmentAndTitle,
                        {scheduledDepartmentUUID, departmentParticipantTitleUUID}));
}

void retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID, const QString& scheduledParticipantUUID) {
    retainRecords(production, list,
                  Query(kOfDepartmentAndCall, {scheduledDepartmentUUID, scheduledParticipantUUID}));
}

void retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUIDForDepartmentParticipantTitleUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID, const QString& scheduledParticipantUUID,
    const QString& departmentParticipantTitleUUID) {
    retainRecords(
        production, list,
        Query(kOfDepartmentCallAndTitle,
              {scheduledDepartmentUUID, scheduledParticipantUUID, departmentParticipantTitleUUID}));
}

void retainScheduledDepartmentParticipantsForScheduledParticipantUUIDForStripBoardDayUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledParticipantUUID, const QString& stripBoardDayUUID) {
    // The crew call comes before the day, in the order of the placeholders. Both are strings, so a
    // swap would compile and simply match the wrong columns.
    retainRecords(production, list,
                  Query(kOfCallOnDay, {scheduledParticipantUUID, stripBoardDayUUID}));
}

// Despite the general name, additional-crew rows do not count. A call with two additional-crew
// assignments and no regular one gives false here and true from the OfAnyKind test below.
bool anyScheduledDepartmentParticipantsForScheduledPartcipantUUID(
    Production& production, const QString& scheduledParticipantUUID) {
    return integerForQuery(production, kCountCrewOfCall, {scheduledParticipantUUID}).value_or(0) >
           0;
}

bool anyScheduledDepartmentParticipantsOfAnyKindForScheduledParticipantUUID(
    Production& production, const QString& scheduledParticipantUUID) {
    return integerForQuery(production, kCountAnyOfCall, {scheduledParticipantUUID}).value_or(0) > 0;
}

bool scheduledDepartmentParticipantExistsForScheduledDepartmentUUIDForScheduledParticipantUUIDForDepartmentParticipantTitleUUID(
    Production& production, const QString& scheduledDepartmentUUID,
    const QString& scheduledParticipantUUID, const QString& departmentParticipantTitleUUID) {
    // Narrower than the finder with the same three keys, which ignores the flag: that finder can
    // return an additional-crew row while this test says no.
    return integerForQuery(
               production, kCountCrewOfDepartmentCallAndTitle,
               {scheduledDepartmentUUID, scheduledParticipantUUID, departmentParticipantTitleUUID})
               .value_or(0) > 0;
}

bool scheduledDepartmentParticipantExistsForScheduledDepartmentUUIDForScheduledParticipantUUID(
    Production& production, const QString& scheduledDepartmentUUID,
    const QString& scheduledParticipantUUID) {
    // Matches either flag and every title, so a yes here does not mean that the test with a title
    // would also say yes.
    return integerForQuery(production, kCountOfDepartmentAndCall,
                           {scheduledDepartmentUUID, scheduledParticipantUUID})
               .value_or(0) > 0;
}

void retainScheduledDepartmentParticipantsForScheduledParticipantUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledParticipantUUID) {
    retainRecords(production, list, Query(kAssignmentsOfCrewCall, {scheduledParticipantUUID}));
}

}  // namespace kestrin
