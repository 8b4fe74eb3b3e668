/*
 * Finds the department sections of strips and scenes, deletes a section with its dependents,
 * copies a section and compares sections for sorting. The finders bind keys to fixed SQL texts,
 * and the single getters keep the last record of such a query. The delete gathers dependents
 * through the finders of other repositories, hands them to one CascadeTransaction and commits
 * last. The comparators return an int; those by department or strip look up the records behind
 * both sections on each call.
 */
#include "kestrin/strips/strip_department_repository.h"

#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_additional_crew_repository.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_ordering.h"

namespace kestrin {

namespace {

const FinderText kSectionsOfStrip(
    "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND DeletedFlag = 0");
const FinderText kSectionsOfStripForDepartment(
    "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND "
    "DepartmentUUID = ? AND DeletedFlag = 0");
// The section's department and its owner department are separate columns, and both must match; a
// NULL owner matches no bound value.
const FinderText kSectionsOfStripForDepartmentAndOwner(
    "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND DepartmentUUID = ? "
    "AND StripDepartmentOwnerDepartmentUUID = ? AND DeletedFlag = 0");
const FinderText kSectionsOfDepartment(
    "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE DepartmentUUID = ? AND DeletedFlag = "
    "0");
const FinderText kDeletedSectionsOfStrip(
    "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND DeletedFlag = 1");
// MAX over no rows gives one row with NULL, not an empty result. Deleted sections don't count:
// with live orders 1 and 4 and a deleted 9 the result is 4.
const FinderText kStripDepartmentMaxSortOrder(
    "SELECT MAX(SortOrder) FROM tblStripDepartment WHERE StripUUID = ? AND DeletedFlag = 0");

DepartmentPtr departmentOf(Production& production, const StripDepartment& section) {
    return getRecordForUUID<Department>(production, section.departmentUUID());
}

qint64 departmentSortOrder(Production& production, const StripDepartment& section) {
    const auto department = departmentOf(production, section);
    return department ? department->sortOrder() : 0;
}

// The last section of the query, not held for the caller.
StripDepartmentPtr lastSectionOfQuery(Production& production, const Query& query) {
    // `found` holds the records until the return, and the result is built before it goes. An empty
    // result gives null, which callers must test. The texts used here have no ORDER BY, so of
    // several sections the last one read counts.
    RetainedRecords<StripDepartment> found(production, query);
    return found.empty() ? nullptr : found.list().back();
}

}  // namespace

void retainStripDepartmentsForStripUUID(Production& production, RecordList<StripDepartment>& list,
                                        const QString& stripUUID) {
    retainRecordsFromRows(production, list, kSectionsOfStrip, {stripUUID});
}

void retainStripDepartmentForStripUUIDForDepartmentUUID(Production& production,
                                                        RecordList<StripDepartment>& list,
                                                        const QString& stripUUID,
                                                        const QString& departmentUUID) {
    retainRecords(production, list,
                  Query(kSectionsOfStripForDepartment, {stripUUID, departmentUUID}));
}

void retainStripDepartmentsForDepartmentUUID(Production& production,
                                             RecordList<StripDepartment>& list,
                                             const QString& departmentUUID) {
    retainRecords(production, list, Query(kSectionsOfDepartment, {departmentUUID}));
}

void retainDeletedStripDepartmentsForStripUUID(Production& production,
                                               RecordList<StripDepartment>& list,
                                               const QString& stripUUID) {
    retainDeletedRecords(production, list, Query(kDeletedSectionsOfStrip, {stripUUID}));
}

StripDepartmentPtr getStripDepartmentForStripUUIDForDepartmentUUID(Production& production,
                                                                   const QString& stripUUID,
                                                                   const QString& departmentUUID) {
    return lastSectionOfQuery(production,
                              Query(kSectionsOfStripForDepartment, {stripUUID, departmentUUID}));
}

StripDepartmentPtr getStripDepartmentForStripUUIDForDepartmentUUIDOwnerDepartmentUUID(
    Production& production, const QString& stripUUID, const QString& departmentUUID,
    const QString& ownerDepartmentUUID) {
    return lastSectionOfQuery(production, Query(kSectionsOfStripForDepartmentAndOwner,
                                                {stripUUID, departmentUUID, ownerDepartmentUUID}));
}

qint64 maxStripDepartmentSortOrderForStripUUID(Production& production, const QString& stripUUID) {
    // A 0 is ambiguous: no live sections, a failed read, or a largest order of 0.
    return integerForQuery(production, kStripDepartmentMaxSortOrder, {stripUUID}).value_or(0);
}

bool deleteStripDepartmentforUUIDWithDeleteGroupUUID(Production& production,
                                                     const QString& stripDepartmentUUID,
                                                     const QString& deleteGroupUUID) {
    // Opened before the first delete so that the dependents and the section go under one delete
    // group and one transaction.
    CascadeTransaction cascade(production, deleteGroupUUID, "the delete of a strip department");

    const QString& section = stripDepartmentUUID;
    // Each lambda fills a list with one type of dependent, and the cascade deletes what the list
    // holds. A new type of dependent needs its own step before the commit, or its rows stay live
    // under a deleted section.
    cascade.deleteRetained<StripBoardStripDepartmentParticipant>(
        [&](RecordList<StripBoardStripDepartmentParticipant>& list) {
            retainStripBoardStripDepartmentParticipantsForStripDepartmentUUID(production, list,
                                                                              section);
        });
    // The finder returns live rows, so element rows deleted earlier aren't touched and keep the
    // delete group they had.
    cascade.deleteRetained<StripDepartmentElement>([&](RecordList<StripDepartmentElement>& list) {
        retainStripDepartmentElementsForStripDepartmentUUID(production, list, section);
    });
    cascade.deleteRetained<StripDepartmentAdditionalCrew>(
        [&](RecordList<StripDepartmentAdditionalCrew>& list) {
            retainStripDepartmentAdditionalCrewsForStripDepartmentUUID(production, list, section);
        });
    // Notes are found by the key of the entity they belong to, here the section's own, so notes
    // kept under an element row's key aren't collected by this step.
    cascade.deleteRetained<Note>(
        [&](RecordList<Note>& list) { retainNotesForEntityUUID(production, list, section); });
    cascade.deleteRecordForUUID<StripDepartment>(stripDepartmentUUID);
    return cascade.commit();
}

// Copying StripUUID ties the receiver to the source's strip. The owner department isn't copied, so
// the getter by owner matches the copy by whatever owner it already has.
bool copyFromStripDepartment(StripDepartment& receiver, const StripDepartment& source) {
    receiver.setStripUUID(source.stripUUID());
    receiver.setDepartmentUUID(source.departmentUUID());
    receiver.setSortOrder(source.sortOrder());
    return true;
}

int sortByDepartmentSortOrder(Production& production, const StripDepartment& receiver,
                              const StripDepartment& other) {
    return departmentSortOrder(production, receiver) < departmentSortOrder(production, other) ? -1
                                                                                              : 1;
}

int sortByDepartmentTitle(Production& production, const StripDepartment& receiver,
                          const StripDepartment& other) {
    const auto first = departmentOf(production, receiver);
    const auto second = departmentOf(production, other);
    // A department that isn't found gives an empty title before the compare, so a null pointer is
    // never dereferenced.
    return compareCaseInsensitive(first ? first->title() : QString(),
                                  second ? second->title() : QString());
}

int sortBySortOrder(const StripDepartment& receiver, const StripDepartment& other) {
    return compareIntegers(receiver.sortOrder(), other.sortOrder());
}

int sortByStripPhaseScheduledDateTitle(Production& production, const StripDepartment& receiver,
                                       const StripDepartment& other) {
    const auto first = getRecordForUUID<Strip>(production, receiver.stripUUID());
    const auto second = getRecordForUUID<Strip>(production, other.stripUUID());
    // Both strips must exist before they are dereferenced below. A receiver on a strip against
    // another on a scene gives 1, the reverse gives -1, and two scenes give 0, so swapping the
    // sides swaps the sign.
    if (!first || !second) {
        return first ? 1 : (second ? -1 : 0);
    }
    return sortByPhaseScheduledDateTitle(production, *first, *second);
}

}  // namespace kestrin
