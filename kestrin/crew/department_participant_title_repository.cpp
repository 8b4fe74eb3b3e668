/*
 * Finds participant titles through fixed SELECTs of keys, which retainRecords and RetainedRecords
 * turn into records. The retain functions fill a list the caller owns, while the title checks and
 * the largest-order functions load a department's titles into a holder local to the call and work
 * over them in memory. Production and master titles live in separate databases, so the master
 * functions have a query of their own, but both kinds share titleTaken and largestSortOrder. The
 * in-use test looks instead in the tables of unit participants and participants.
 */
#include "kestrin/crew/department_participant_title_repository.h"

#include "kestrin/crew/live_row_count.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"

namespace kestrin {

namespace {

const FinderText kDepartmentParticipantTitleOfDepartment(
    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle WHERE "
    "DepartmentUUID = ?");
// Together with the next query this splits a department's live titles in two, by AboveTheLineFlag
// 0 here and 1 there; a row with another value, NULL included, is in neither.
const FinderText kBelowTheLineOfDepartment(
    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle WHERE "
    "DepartmentUUID = ? AND AboveTheLineFlag = 0 AND DeletedFlag = 0");
const FinderText kAboveTheLineOfDepartment(
    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle WHERE "
    "DepartmentUUID = ? AND AboveTheLineFlag = 1 AND DeletedFlag = 0");
const FinderText kCallSheetHeader(
    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle WHERE "
    "IncludeInCallSheetHeaderFlag = 1");
const FinderText kCallSheetFooter(
    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle WHERE "
    "IncludeInCallSheetFooterFlag = 1");
// Both tables have a DeletedFlag and a DepartmentUUID, so these columns must be qualified or
// SQLite refuses them as ambiguous. The inner join also drops a title whose department row doesn't
// exist.
const FinderText kCallSheetHeaderOfLiveDepartments(
    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle INNER JOIN "
    "tblDepartment ON tblDepartment.DepartmentUUID = tblDepartmentParticipantTitle.DepartmentUUID "
    "WHERE IncludeInCallSheetHeaderFlag = 1 AND tblDepartment.DeletedFlag = 0");
const FinderText kOfDepartmentWithTitle(
    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle WHERE "
    "DepartmentUUID = ? AND Title = ? AND DeletedFlag = 0");
const FinderText kDepartmentParticipantTitleWithTitle(
    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle WHERE Title = ? AND "
    "DeletedFlag = 0");
// Marked for the master database, where this table lives; the finders above leave the kind at its
// default and run on a Production.
const FinderText kMasterOfDepartment(
    "SELECT MasterDepartmentParticipantTitleUUID FROM tblMasterDepartmentParticipantTitle WHERE "
    "MasterDepartmentUUID = ?",
    DatabaseKind::Master);

// Works for both kinds of title, as each has title() and key(). The exception lets a title being
// edited keep its own text: with "Gaffer" under key A, asking for "gaffer" gives false when A is
// excepted and true when B is. Upper-casing by QString also folds letters outside ASCII, which
// SQLite's built-in case folding doesn't, so "Décor" matches "DÉCOR".
template <class R>
bool titleTaken(const RecordList<R>& titles, const QString& title, const QString& exceptKey) {
    const QString wanted = title.toUpper();
    for (const auto& candidate : titles) {
        if (candidate->title().toUpper() == wanted && candidate->key() != exceptKey) {
            return true;
        }
    }
    return false;
}

// Starts from 0, so an empty list and one with only zero or negative orders both give 0; orders 2,
// 7 and 5 give 7.
template <class R>
qint64 largestSortOrder(const RecordList<R>& titles) {
    qint64 largest = 0;
    for (const auto& title : titles) {
        largest = std::max(largest, title->sortOrder());
    }
    return largest;
}

}  // namespace

void retainDepartmentParticipantTitlesForDepartmentUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& departmentUUID) {
    retainRecords(production, list,
                  Query(kDepartmentParticipantTitleOfDepartment, {departmentUUID}));
}

void retainBelowTheLineDepartmentParticipantTitlesForDepartmentUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& departmentUUID) {
    retainRecords(production, list, Query(kBelowTheLineOfDepartment, {departmentUUID}));
}

void retainAboveTheLineDepartmentParticipantTitlesForDepartmentUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& departmentUUID) {
    retainRecords(production, list, Query(kAboveTheLineOfDepartment, {departmentUUID}));
}

void retainDepartmentParticipantTitlesForCallSheetHeader(
    Production& production, RecordList<DepartmentParticipantTitle>& list) {
    retainRecords(production, list, Query(kCallSheetHeader));
}

void retainDepartmentParticipantTitlesForCallSheetFooter(
    Production& production, RecordList<DepartmentParticipantTitle>& list) {
    retainRecords(production, list, Query(kCallSheetFooter));
}

void retainDepartmentParticipantTitlesForCallSheetHeaderForProductionUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& /*productionUUID*/) {
    retainRecords(production, list, Query(kCallSheetHeaderOfLiveDepartments));
}

void retainDepartmentParticipantTitleForDepartmentUUIDWithTitle(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& departmentUUID, const QString& title) {
    // Each row's record is appended with its own use, as found, even when the list holds it.
    RecordList<DepartmentParticipantTitle> found;
    retainRecords(production, found, Query(kOfDepartmentWithTitle, {departmentUUID, title}));
    // New entries go after those the caller's list already holds, which keep their places.
    list.insert(list.end(), found.begin(), found.end());
}

DepartmentParticipantTitlePtr getDepartmentParticipantTitleForTitle(Production& production,
                                                                    const QString& title) {
    const RetainedRecords<DepartmentParticipantTitle> titles(
        production, Query(kDepartmentParticipantTitleWithTitle, {title}));
    // No match gives null, as front() may not be called on an empty list. The query names no
    // order, so when several titles have the text, which of them comes first is left to SQLite.
    return titles.empty() ? nullptr : titles.front();
}

bool departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(
    Production& production, const QString& departmentParticipantTitleUUID) {
    // Settled before any query runs, since an empty key names no title that could be looked up.
    if (departmentParticipantTitleUUID.isEmpty()) {
        return true;
    }
    // Only a no from both tables gives false; participants are queried just when the unit
    // participants haven't already answered yes.
    return liveRowsNameOrUnknown(production, UnitParticipant::tableDef(),
                                 UnitParticipant::kDepartmentParticipantTitleUUID,
                                 departmentParticipantTitleUUID) ||
           liveRowsNameOrUnknown(production, Participant::tableDef(),
                                 Participant::kDepartmentParticipantTitleUUID,
                                 departmentParticipantTitleUUID);
}

bool departmentParticipantTitleExistsWithTitleInDepartmentUUIDExceptForDepartmentParticipantTitleUUID(
    Production& production, const QString& title, const QString& departmentUUID,
    const QString& exceptTitleUUID) {
    const RetainedRecords<DepartmentParticipantTitle> titles(
        production, Query(kDepartmentParticipantTitleOfDepartment, {departmentUUID}));
    // For a title not stored yet, an exception key that matches none of the department's titles
    // leaves every one of them in the comparison.
    return titleTaken(titles.list(), title, exceptTitleUUID);
}

qint64 maxSortOrderInDepartmentUUID(Production& production, const QString& departmentUUID) {
    const RetainedRecords<DepartmentParticipantTitle> titles(
        production, Query(kDepartmentParticipantTitleOfDepartment, {departmentUUID}));
    // Gives the largest order itself, not a free one: a title meant to go last needs a higher
    // value. A result of 0 can mean no titles or a title at 0.
    return largestSortOrder(titles.list());
}

void retainMasterDepartmentParticipantTitlesForMasterDepartmentUUID(
    MasterData& masterData, RecordList<MasterDepartmentParticipantTitle>& list,
    const QString& masterDepartmentUUID) {
    retainRecords(masterData, list, Query(kMasterOfDepartment, {masterDepartmentUUID}));
}

bool masterDepartmentParticipantTitleExistsWithTitleInMasterDepartmentUUIDExceptForMasterDepartmentParticipantTitleUUID(
    MasterData& masterData, const QString& title, const QString& masterDepartmentUUID,
    const QString& exceptTitleUUID) {
    const RetainedRecords<MasterDepartmentParticipantTitle> titles(
        masterData, Query(kMasterOfDepartment, {masterDepartmentUUID}));
    // Uses the same comparison as for production titles, so both lists agree on which texts count
    // as equal.
    return titleTaken(titles.list(), title, exceptTitleUUID);
}

qint64 maxSortOrderInMasterDepartmentUUID(MasterData& masterData,
                                          const QString& masterDepartmentUUID) {
    const RetainedRecords<MasterDepartmentParticipantTitle> titles(
        masterData, Query(kMasterOfDepartment, {masterDepartmentUUID}));
    return largestSortOrder(titles.list());
}

}  // namespace kestrin
