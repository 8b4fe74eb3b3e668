/*
 * Finds additional crew rows by section, by board day or by strip, and compares two rows by the
 * sort order of their crew titles. The queries select row keys alone; retainRecords, or
 * retainDeletedRecords for soft-deleted rows, turns those keys into records in the caller's list.
 */
#include "kestrin/strips/strip_department_additional_crew_repository.h"

#include "kestrin/records/department_participant_title.h"

namespace kestrin {

namespace {

const FinderText kStripDepartmentAdditionalCrewRowsOfSection(
    "SELECT StripDepartmentAdditionalCrewUUID FROM tblStripDepartmentAdditionalCrew WHERE "
    "StripDepartmentUUID = ? AND DeletedFlag = 0");
// Goes from the day through its placements to the strips' sections and their rows. Each joined
// table has its own DeletedFlag test, so a live row under a deleted section stays out. There is no
// DISTINCT: a strip with two live placements on the day yields its rows twice, and keeping one of
// them is left to retainRecords.
const FinderText kRowsOfDay(
    "SELECT tblStripDepartmentAdditionalCrew.StripDepartmentAdditionalCrewUUID FROM "
    "tblStripDepartmentAdditionalCrew INNER JOIN tblStripDepartment ON "
    "tblStripDepartmentAdditionalCrew.StripDepartmentUUID = tblStripDepartment.StripDepartmentUUID "
    "INNER JOIN tblStripBoardDayStrip ON tblStripDepartment.StripUUID = "
    "tblStripBoardDayStrip.StripUUID WHERE tblStripBoardDayStrip.StripBoardDayUUID = ? AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
    "tblStripDepartmentAdditionalCrew.DeletedFlag = 0");
const FinderText kStripDepartmentAdditionalCrewDeletedRowsOfSection(
    "SELECT StripDepartmentAdditionalCrewUUID FROM tblStripDepartmentAdditionalCrew WHERE "
    "StripDepartmentUUID = ? AND DeletedFlag = 1");

qint64 titleSortOrder(Production& production, const StripDepartmentAdditionalCrew& row) {
    const auto title = getRecordForUUID<DepartmentParticipantTitle>(
        production, row.departmentParticipantTitleUUID());
    return title ? title->sortOrder() : 0;
}

}  // namespace

void retainStripDepartmentAdditionalCrewsForStripDepartmentUUID(
    Production& production, RecordList<StripDepartmentAdditionalCrew>& list,
    const QString& stripDepartmentUUID) {
    retainRecords(production, list,
                  Query(kStripDepartmentAdditionalCrewRowsOfSection, {stripDepartmentUUID}));
}

void retainStripDepartmentAdditionalCrewForStripBoardDayUUID(
    Production& production, RecordList<StripDepartmentAdditionalCrew>& list,
    const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kRowsOfDay, {stripBoardDayUUID}));
}

void retainDeletedStripDepartmentAdditionalCrewsForStripDepartmentUUID(
    Production& production, RecordList<StripDepartmentAdditionalCrew>& list,
    const QString& stripDepartmentUUID) {
    retainDeletedRecords(
        production, list,
        Query(kStripDepartmentAdditionalCrewDeletedRowsOfSection, {stripDepartmentUUID}));
}

// Compares instead of subtracting, since a 64-bit difference might not fit the int result. Orders
// 10 and 20 give -1, 20 and 10 give 1, and equal orders give 0. Both titles are looked up again on
// each call.
int sortStripDepartmentAdditionalCrewByDepartmentParticipantSortOrder(
    Production& production, const StripDepartmentAdditionalCrew& receiver,
    const StripDepartmentAdditionalCrew& other) {
    const qint64 first = titleSortOrder(production, receiver);
    const qint64 second = titleSortOrder(production, other);
    return first < second ? -1 : (first > second ? 1 : 0);
}

namespace {

// The rows have no index by section: a section finder reads them in row order.
const FinderText kStripDepartmentAdditionalCrewRowsOfStripBySection(
    "SELECT StripDepartmentAdditionalCrewUUID FROM tblStripDepartmentAdditionalCrew WHERE "
    "DeletedFlag = 0 AND StripDepartmentUUID IN (SELECT StripDepartmentUUID FROM "
    "tblStripDepartment WHERE StripUUID = ? AND DeletedFlag = 0) ORDER BY StripDepartmentUUID, "
    "rowid");

}  // namespace

// Sections come in the order of their keys, not of their departments, with rowid deciding inside a
// section: row 5 of A, row 2 of B and row 1 of A come out as A1, A5, B2. A caller can therefore
// treat each run of equal section keys as one section.
void retainStripDepartmentAdditionalCrewsForStripUUIDBySection(
    Production& production, RecordList<StripDepartmentAdditionalCrew>& list,
    const QString& stripUUID) {
    retainRecords(production, list,
                  Query(kStripDepartmentAdditionalCrewRowsOfStripBySection, {stripUUID}));
}

}  // namespace kestrin
