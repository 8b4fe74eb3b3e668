/*
 * Finds, sorts and tests the scheduled departments of a shoot day. Finders bind day and department
 * keys to the SQL texts at the top, while the tests count rows in the child tables and turn the
 * count into a yes or no. Each test settles for itself what a failed count means, and they do not
 * all choose the same answer. Sharing of data can be asked for one scheduled department with a
 * single count, or for a whole day by combining its assignments with its people.
 */
#include "kestrin/crew/scheduled_department_repository.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/department_repository.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/crew/scheduled_crew_day_reads.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/platform/logging.h"

#include <QHash>
#include <QSet>

namespace kestrin {

namespace {

const FinderText kScheduledDepartmentsOfDay(
    "SELECT ScheduledDepartmentUUID FROM tblScheduledDepartment WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kOfDayForDepartment(
    "SELECT ScheduledDepartmentUUID FROM tblScheduledDepartment WHERE StripBoardDayUUID = ? AND "
    "DepartmentUUID = ? AND DeletedFlag = 0");
// Counts regular and additional crew alike, as AdditionalCrewFlag is not tested.
const FinderText kCountAssignments(
    "SELECT COUNT(ScheduledDepartmentParticipantUUID) FROM tblScheduledDepartmentParticipant "
    "WHERE ScheduledDepartmentUUID = ? AND DeletedFlag = 0");
// The numbered placeholder ?1 stands in both subqueries, so one bound UUID fills both; plain
// question marks would need it twice. The counts are added: no items and two lines give 2.
const FinderText kCountItemsAndLines(
    "SELECT (SELECT COUNT(ScheduledDepartmentItemUUID) FROM tblScheduledDepartmentItem "
    "WHERE ScheduledDepartmentUUID = ?1 AND DeletedFlag = 0) + "
    "(SELECT COUNT(ScheduledDepartmentAdditionalCrewUUID) FROM "
    "tblScheduledDepartmentAdditionalCrew WHERE ScheduledDepartmentUUID = ?1 AND DeletedFlag = 0)");
// The inner joins drop an assignment whose crew call or participant row does not exist, and
// DeletedFlag is tested on all three tables, so a removed person or call no longer counts.
const FinderText kCountDataSharing(
    "SELECT COUNT(tblScheduledDepartmentParticipant.ScheduledDepartmentParticipantUUID) "
    "FROM tblScheduledDepartmentParticipant JOIN tblScheduledParticipant "
    "ON tblScheduledParticipant.ScheduledParticipantUUID = "
    "tblScheduledDepartmentParticipant.ScheduledParticipantUUID "
    "JOIN tblParticipant ON tblParticipant.ParticipantUUID = "
    "tblScheduledParticipant.ParticipantUUID "
    "WHERE tblScheduledDepartmentParticipant.ScheduledDepartmentUUID = ? "
    "AND tblScheduledDepartmentParticipant.DeletedFlag = 0 "
    "AND tblScheduledParticipant.DeletedFlag = 0 AND tblParticipant.DeletedFlag = 0 "
    "AND tblParticipant.DataSharingStatus IN (3, 99)");
// Takes pointers because either department may be missing. The inner comparison takes references
// and so needs both records to be present.
int compareDepartments(const Department* receiver, const Department* other) {
    return compareFoundRecords(receiver, other, [](const Department& a, const Department& b) {
        return sortBySortOrder(a, b);
    });
}

}  // namespace

int sortByDepartmentCallSheetOrder(Production& production, const ScheduledDepartment& receiver,
                                   const ScheduledDepartment& other) {
    // The pointers returned by the look-ups are temporaries that live until the whole expression
    // ends, so the raw pointers stay valid during the comparison.
    return compareDepartments(
        liveRecordForUUID<Department>(production, receiver.departmentUUID()).get(),
        liveRecordForUUID<Department>(production, other.departmentUUID()).get());
}

// Gathers the departments first and then sorts from memory, since a merge sort compares the same
// row several times and would otherwise repeat the look-up.
void sortScheduledDepartmentsByDepartmentCallSheetOrder(Production& production,
                                                        RecordList<ScheduledDepartment>& list) {
    QHash<QString, DepartmentPtr> departments;
    for (const auto& row : list) {
        // A department that was not found is stored as null and counts as contained, so it is not
        // looked up again for the next row.
        if (!departments.contains(row->departmentUUID())) {
            departments.insert(row->departmentUUID(),
                               liveRecordForUUID<Department>(production, row->departmentUUID()));
        }
    }
    mergeSort(list, [&departments](const ScheduledDepartmentPtr& later,
                                   const ScheduledDepartmentPtr& earlier) {
        // The later row is the receiver, and true puts it ahead. Two rows with missing departments
        // compare equal, which gives false.
        return compareDepartments(departments.value(later->departmentUUID()).get(),
                                  departments.value(earlier->departmentUUID()).get()) < 0;
    });
}

void retainScheduledDepartmentsForStripBoardDayUUID(Production& production,
                                                    RecordList<ScheduledDepartment>& list,
                                                    const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kScheduledDepartmentsOfDay, {stripBoardDayUUID});
}

void retainScheduledDepartmentsForStripBoardDayUUIDForDepartmentUUID(
    Production& production, RecordList<ScheduledDepartment>& list, const QString& stripBoardDayUUID,
    const QString& departmentUUID) {
    retainRecords(production, list,
                  Query(kOfDayForDepartment, {stripBoardDayUUID, departmentUUID}));
}

ScheduledDepartmentPtr getScheduledDepartmentForStripBoardDayUUIDForDepartmentUUID(
    Production& production, const QString& stripBoardDayUUID, const QString& departmentUUID) {
    RetainedRecords<ScheduledDepartment> rows(production);
    retainScheduledDepartmentsForStripBoardDayUUIDForDepartmentUUID(
        production, rows.list(), stripBoardDayUUID, departmentUUID);
    // Null when the day has no such department; with several matches the first one found is used.
    // The local list stops holding the row on return, so a caller that needs it held must do so
    // itself.
    return rows.empty() ? nullptr : rows.front();
}

bool anyScheduledDepartmentParticipantsForScheduledDepartmentUUID(
    Production& production, const QString& scheduledDepartmentUUID) {
    // A failed count becomes 0 and reads as no, the opposite of the test below.
    return integerForQuery(production, kCountAssignments, {scheduledDepartmentUUID}).value_or(0) >
           0;
}

bool anyScheduledDepartmentItemsOrAdditionalCrewsForScheduledDepartmentUUID(
    Production& production, const QString& scheduledDepartmentUUID) {
    // A failed count becomes 1, and 1 > 0 gives yes. Changing this default to 0 would make an
    // unreadable department look empty.
    return integerForQuery(production, kCountItemsAndLines, {scheduledDepartmentUUID}).value_or(1) >
           0;
}

// Answers for the whole day from two sets of records instead of one count per department. The
// result holds UUID strings, so it stays usable after the local assignments are released.
QSet<QString> dataSharingScheduledDepartmentUUIDsForStripBoardDayUUID(
    Production& production, const QString& stripBoardDayUUID) {
    RetainedRecords<ScheduledDepartmentParticipant> assignments(production);
    retainScheduledDepartmentParticipantsForStripBoardDayUUID(production, assignments.list(),
                                                              stripBoardDayUUID);
    return dataSharingScheduledDepartmentUUIDsOf(
        assignments.list(), scheduledCrewPeopleForStripBoardDayUUID(production, stripBoardDayUUID));
}

bool anyDataSharingScheduledDepartmentParticipantsForScheduledDepartmentUUID(
    Production& production, const QString& scheduledDepartmentUUID) {
    const std::optional<qint64> count =
        integerForQuery(production, kCountDataSharing, {scheduledDepartmentUUID});
    // An empty value means that the query failed, while 0 is a real answer. They are told apart
    // here, where the other tests use value_or, so that the failure can be logged.
    if (!count) {
        // Read the message before running another statement: SQLite keeps just the most recent
        // error of a connection.
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

}  // namespace kestrin
