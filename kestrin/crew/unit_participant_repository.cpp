/*
 * Finds unit memberships through fixed SQL texts and turns them into retained lists, single
 * records or printed names. Each text asks for DeletedFlag = 0 and binds its ? marks by position,
 * so the values must stand in the order of the WHERE clause. The retain functions pass a text and
 * its values to the repository helpers, which fill the caller's list, while the single look-ups
 * share lastMembershipOf. The name lists gather memberships, swap them for participants in
 * appendParticipantsOf, then sort and join them in joinedFullNames.
 */
#include "kestrin/crew/unit_participant_repository.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/catalogue_tables.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/participant_repository.h"

namespace kestrin {

namespace {

const FinderText kOfUnit(
    "SELECT UnitParticipantUUID FROM tblUnitParticipant WHERE UnitUUID = ? AND DeletedFlag = 0");
// A membership with a NULL DepartmentUUID is never found here, whatever value is bound, because =
// is not true for NULL in SQL. The same holds for the title in the texts below.
const FinderText kOfUnitDepartment(
    "SELECT UnitParticipantUUID FROM tblUnitParticipant WHERE UnitUUID = ? AND "
    "DepartmentUUID = ? AND DeletedFlag = 0");
const FinderText kUnitParticipantsOfParticipant(
    "SELECT UnitParticipantUUID FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kOfParticipantInUnit(
    "SELECT UnitParticipantUUID FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
    "UnitUUID = ? AND DeletedFlag = 0");
const FinderText kOfParticipantInUnitDepartment(
    "SELECT UnitParticipantUUID FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
    "UnitUUID = ? AND DepartmentUUID = ? AND DeletedFlag = 0");
const FinderText kOfParticipantInUnitDepartmentTitle(
    "SELECT UnitParticipantUUID FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
    "UnitUUID = ? AND DepartmentUUID = ? AND DepartmentParticipantTitleUUID = ? AND "
    "DeletedFlag = 0");
// Both tables carry a DeletedFlag and both are tested: a deleted role on a live membership does
// not count, nor does a live role on a deleted membership. The join gives a row per matching role,
// so a membership with two live rows of one role type comes twice in the result.
const FinderText kOfUnitWithRole(
    "SELECT tblUnitParticipant.UnitParticipantUUID FROM tblUnitParticipant INNER JOIN "
    "tblUnitParticipantRole ON tblUnitParticipantRole.UnitParticipantUUID = "
    "tblUnitParticipant.UnitParticipantUUID WHERE tblUnitParticipant.UnitUUID = ? AND "
    "tblUnitParticipantRole.UnitRoleType = ? AND tblUnitParticipantRole.DeletedFlag = 0 AND "
    "tblUnitParticipant.DeletedFlag = 0");
// The role hangs on the membership, not on the person: a role held through a membership in another
// unit does not match.
const FinderText kOfParticipantInUnitWithRole(
    "SELECT tblUnitParticipant.UnitParticipantUUID FROM tblUnitParticipant INNER JOIN "
    "tblUnitParticipantRole ON tblUnitParticipantRole.UnitParticipantUUID = "
    "tblUnitParticipant.UnitParticipantUUID WHERE tblUnitParticipant.ParticipantUUID = ? AND "
    "tblUnitParticipant.UnitUUID = ? AND tblUnitParticipantRole.UnitRoleType = ? AND "
    "tblUnitParticipantRole.DeletedFlag = 0 AND tblUnitParticipant.DeletedFlag = 0");
const FinderText kRecurringUnitParticipants(
    "SELECT UnitParticipantUUID FROM tblUnitParticipant WHERE RecurringFlag = 1 AND "
    "DeletedFlag = 0");
const FinderText kAddToAllStripsOfUnit(
    "SELECT UnitParticipantUUID FROM tblUnitParticipant WHERE UnitUUID = ? AND "
    "AddToAllStripsFlag = 1 AND DeletedFlag = 0");
const FinderText kOfUnitWithTitle(
    "SELECT UnitParticipantUUID FROM tblUnitParticipant WHERE UnitUUID = ? AND "
    "DepartmentParticipantTitleUUID = ? AND DeletedFlag = 0");
// The only text here with an ORDER BY, for the list that reaches the caller unsorted. Memberships
// with equal CallSheetSortOrder come in no fixed order among themselves.
const FinderText kOfUnitWithTitleByCallSheetOrder(
    "SELECT UnitParticipantUUID FROM tblUnitParticipant WHERE UnitUUID = ? AND "
    "DepartmentParticipantTitleUUID = ? AND DeletedFlag = 0 ORDER BY CallSheetSortOrder");

// Takes the last key of the result and loads only that record. The finders passed in have no ORDER
// BY, so when several memberships match, which one is last rests on the row order the database
// gives.
UnitParticipantPtr lastMembershipOf(Production& production, const FinderText& finder,
                                    const QVariantList& values) {
    // A query that fails is treated like one without rows, so callers can't tell the two apart:
    // both end in null. The empty check must come before last(), which needs at least one element.
    const QStringList keys = textsForQuery(production, finder, values).value_or(QStringList());
    return keys.isEmpty() ? nullptr : getRecordForUUID<UnitParticipant>(production, keys.last());
}

// Appends the participant of each membership that the list does not hold yet (or every one when
// `eachOnce` is false); a membership whose participant can't be found is passed over.
void appendParticipantsOf(Production& production, const RecordList<UnitParticipant>& memberships,
                          RecordList<Participant>& participants, bool eachOnce) {
    for (const auto& membership : memberships) {
        // The test runs against the whole list, including what the caller put there beforehand.
        // With a list holding A and memberships of A, B and B, the result is A, B when eachOnce is
        // true and A, A, B, B when it is false.
        if (eachOnce && listContainsUUID(participants, membership->participantUUID())) {
            continue;
        }
        if (auto participant =
                getRecordForUUID<Participant>(production, membership->participantUUID())) {
            participants.push_back(participant);
        }
    }
}

// Sorts the caller's list in place, so a caller that still needs its own order must pass a copy.
QString joinedFullNames(RecordList<Participant>& participants, bool withPhones) {
    sortWithComparison(participants, &sortParticipantByLastNameFirstName);
    QStringList names;
    for (const auto& participant : participants) {
        QString entry = fullName(*participant);
        // The space is added with the phone, so an entry without one ends with the name, as in
        // "Name A 555-0100, Name B".
        if (withPhones && !participant->phone().isEmpty()) {
            entry += u' ' + participant->phone();
        }
        names.append(entry);
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

void retainUnitParticipantsForUnitUUID(Production& production, RecordList<UnitParticipant>& list,
                                       const QString& unitUUID) {
    retainRecordsFromRows(production, list, kOfUnit, {unitUUID});
}

void retainUnitParticipantsForUnitUUIDForDepartmentUUID(Production& production,
                                                        RecordList<UnitParticipant>& list,
                                                        const QString& unitUUID,
                                                        const QString& departmentUUID) {
    retainRecords(production, list, Query(kOfUnitDepartment, {unitUUID, departmentUUID}));
}

void retainUnitParticipantsForParticipantUUID(Production& production,
                                              RecordList<UnitParticipant>& list,
                                              const QString& participantUUID) {
    retainRecords(production, list, Query(kUnitParticipantsOfParticipant, {participantUUID}));
}

void retainUnitParticipantsForParticipantUUIDInUnitUUID(Production& production,
                                                        RecordList<UnitParticipant>& list,
                                                        const QString& participantUUID,
                                                        const QString& unitUUID) {
    retainRecords(production, list, Query(kOfParticipantInUnit, {participantUUID, unitUUID}));
}

void retainUnitParticipantsForUnitUUIDWithUnitRoleType(Production& production,
                                                       RecordList<UnitParticipant>& list,
                                                       const QString& unitUUID,
                                                       qint64 unitRoleType) {
    retainRecords(production, list, Query(kOfUnitWithRole, {unitUUID, unitRoleType}));
}

void retainUnitParticipantsForParticipantUUIDAsDepartmentHeadInUnitUUID(
    Production& production, RecordList<UnitParticipant>& list, const QString& participantUUID,
    const QString& unitUUID) {
    // The participant comes before the unit in this text, while kOfUnitWithRole starts with the
    // unit. Both values are strings, so a swap would still compile but compare each with the wrong
    // column.
    retainRecords(
        production, list,
        Query(kOfParticipantInUnitWithRole, {participantUUID, unitUUID, kUnitRoleDepartmentHead}));
}

void retainRecurringUnitParticipants(Production& production, RecordList<UnitParticipant>& list) {
    retainRecords(production, list, Query(kRecurringUnitParticipants));
}

void retainAddToAllStripsUnitParticipantsForUnitUUID(Production& production,
                                                     RecordList<UnitParticipant>& list,
                                                     const QString& unitUUID) {
    retainRecords(production, list, Query(kAddToAllStripsOfUnit, {unitUUID}));
}

UnitParticipantPtr getUnitParticipantForParticipantUUID(Production& production,
                                                        const QString& participantUUID) {
    return lastMembershipOf(production, kUnitParticipantsOfParticipant, {participantUUID});
}

UnitParticipantPtr getUnitParticipantForParticipantUUIDForUnitUUID(Production& production,
                                                                   const QString& participantUUID,
                                                                   const QString& unitUUID) {
    return lastMembershipOf(production, kOfParticipantInUnit, {participantUUID, unitUUID});
}

UnitParticipantPtr getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
    Production& production, const QString& participantUUID, const QString& unitUUID,
    const QString& departmentUUID) {
    return lastMembershipOf(production, kOfParticipantInUnitDepartment,
                            {participantUUID, unitUUID, departmentUUID});
}

UnitParticipantPtr
getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUIDForDepartmentParticipantTitleUUID(
    Production& production, const QString& participantUUID, const QString& unitUUID,
    const QString& departmentUUID, const QString& departmentParticipantTitleUUID) {
    return lastMembershipOf(
        production, kOfParticipantInUnitDepartmentTitle,
        {participantUUID, unitUUID, departmentUUID, departmentParticipantTitleUUID});
}

QString unitParticipantNamesForUnitUUIDForDepartmentParticipantTitleUUID(
    Production& production, const QString& unitUUID,
    const QString& departmentParticipantTitleUUID) {
    RetainedRecords<UnitParticipant> memberships(
        production, Query(kOfUnitWithTitle, {unitUUID, departmentParticipantTitleUUID}));
    RetainedRecords<Participant> aboveTheLine(production);
    retainAboveTheLineParticipantsForDepartmentParticipantTitleUUID(production, aboveTheLine.list(),
                                                                    departmentParticipantTitleUUID);
    // Gathers in a copy, so the appending and sorting below leave aboveTheLine's own list as it
    // was filled. Starting from these holders also lets the eachOnce test drop a membership of
    // someone already among them.
    RecordList<Participant> participants = aboveTheLine.list();
    appendParticipantsOf(production, memberships.list(), participants, true);
    return joinedFullNames(participants, false);
}

QString unitParticipantNamesForUnitsForDepartmentParticipantTitleUUID(
    Production& production, const QStringList& unitUUIDs,
    const QString& departmentParticipantTitleUUID) {
    RetainedRecords<UnitParticipant> memberships(production);
    // Runs one query per unit into the same list; an empty unitUUIDs makes no query and ends in
    // "". Someone with the title in two of the units has two memberships here and becomes one name
    // below.
    for (const QString& unitUUID : unitUUIDs) {
        memberships.retain(Query(kOfUnitWithTitle, {unitUUID, departmentParticipantTitleUUID}));
    }
    RecordList<Participant> participants;
    appendParticipantsOf(production, memberships.list(), participants, true);
    return joinedFullNames(participants, false);
}

QString unitParticipantNamesWithPhoneNumbersForUnitUUIDForDepartmentParticipantTitleUUID(
    Production& production, const QString& unitUUID,
    const QString& departmentParticipantTitleUUID) {
    RetainedRecords<UnitParticipant> memberships(
        production, Query(kOfUnitWithTitle, {unitUUID, departmentParticipantTitleUUID}));
    RecordList<Participant> participants;
    // The list starts empty, so above-the-line holders are left out unless they also hold a
    // membership with the title in the unit.
    appendParticipantsOf(production, memberships.list(), participants, false);
    return joinedFullNames(participants, true);
}

RecordList<Participant> participantsForUnitUUIDForDepartmentParticipantTitleUUID(
    Production& production, const QString& unitUUID,
    const QString& departmentParticipantTitleUUID) {
    RetainedRecords<UnitParticipant> memberships(
        production,
        Query(kOfUnitWithTitleByCallSheetOrder, {unitUUID, departmentParticipantTitleUUID}));
    RetainedRecords<Participant> aboveTheLine(production);
    retainAboveTheLineParticipantsForDepartmentParticipantTitleUUID(production, aboveTheLine.list(),
                                                                    departmentParticipantTitleUUID);
    // The order built here is the result, as nothing sorts it afterwards. With A above the line
    // and memberships in the order C, A, B, the list becomes A, C, B: A keeps the earlier place
    // and is not added again.
    RecordList<Participant> participants = aboveTheLine.list();
    appendParticipantsOf(production, memberships.list(), participants, true);
    return participants;
}

}  // namespace kestrin
