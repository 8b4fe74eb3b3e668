/*
 * Finds the live sections of a strip, deletes a section with what hangs on it, and copies and
 * orders sections. The deletion gathers the dependents by the section's key, soft-deletes them
 * under the caller's delete group and takes the section itself last, all in one transaction. The
 * finders fill the caller's list and leave its order open; ordering by department is a separate
 * comparison that looks up both departments each time.
 */
#include "kestrin/breakdown/strip_department_repository.h"

#include "kestrin/breakdown/strip_department_element_repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/strips/soft_deletes.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_additional_crew_repository.h"

namespace kestrin {

namespace {

const FinderText kSectionsOfStrip(
    "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND DeletedFlag = 0");
const FinderText kSectionsOfStripForDepartment(
    "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND "
    "DepartmentUUID = ? AND DeletedFlag = 0");

// A section whose department is not found counts as sort order 0.
qint64 departmentSortOrder(Production& production, const StripDepartment& section) {
    const auto department = getRecordForUUID<Department>(production, section.departmentUUID());
    return department ? department->sortOrder() : 0;
}

}  // namespace

void retainStripDepartmentsForStripUUID(Production& production, RecordList<StripDepartment>& list,
                                        const QString& stripUUID) {
    retainRecords(production, list, Query(kSectionsOfStrip, {stripUUID}));
}

// Fills a list because the query does not limit the result to one section; callers have to cope
// with none or several.
void retainStripDepartmentForStripUUIDForDepartmentUUID(Production& production,
                                                        RecordList<StripDepartment>& list,
                                                        const QString& stripUUID,
                                                        const QString& departmentUUID) {
    retainRecords(production, list,
                  Query(kSectionsOfStripForDepartment, {stripUUID, departmentUUID}));
}

bool deleteStripDepartmentforUUIDWithDeleteGroupUUID(Production& production,
                                                     const QString& stripDepartmentUUID,
                                                     const QString& deleteGroupUUID) {
    Transaction transaction(production.database());
    // Starts false when the transaction did not open, which leads to the rollback branch whatever
    // the deletes below report.
    bool written = transaction.isOpen();

    RetainedRecords<StripBoardStripDepartmentParticipant> crew(production);
    retainStripBoardStripDepartmentParticipantsForStripDepartmentUUID(production, crew.list(),
                                                                      stripDepartmentUUID);
    // The delete stands left of && so that it runs even after an earlier failure, while the flag,
    // once false, stays false. Example: crew fails and elements succeed, giving true && false, so
    // the whole deletion is still rolled back.
    written = deleteRetainedRecords(crew, deleteGroupUUID) && written;

    RetainedRecords<StripDepartmentElement> elements(production);
    retainStripDepartmentElementsForStripDepartmentUUID(production, elements.list(),
                                                        stripDepartmentUUID);
    written = deleteRetainedRecords(elements, deleteGroupUUID) && written;

    RetainedRecords<StripDepartmentAdditionalCrew> additionalCrew(production);
    retainStripDepartmentAdditionalCrewsForStripDepartmentUUID(production, additionalCrew.list(),
                                                               stripDepartmentUUID);
    written = deleteRetainedRecords(additionalCrew, deleteGroupUUID) && written;

    RetainedRecords<Note> notes(production);
    // Notes are attached by the key of the record they belong to, here the section's own key.
    retainNotesForEntityUUID(production, notes.list(), stripDepartmentUUID);
    written = deleteRetainedRecords(notes, deleteGroupUUID) && written;

    // A section that is not found is no failure: its dependents are still deleted and the result
    // depends on their writes.
    if (auto section = retainRecordForUUID<StripDepartment>(production, stripDepartmentUUID)) {
        RetainedRecords<StripDepartment> held(production, RecordList<StripDepartment>{section});
        written = deleteRetainedRecords(held, deleteGroupUUID) && written;
    }
    if (!written) {
        transaction.rollback();
        return false;
    }
    // The deletes count only once the commit succeeds, so its result is the function's answer.
    return transaction.commit();
}

// Copies the strip, department and sort order in memory without saving. The receiver keeps its own
// key and owning department, and belongs to the source's strip until the caller sets another.
bool copyFromStripDepartment(StripDepartment& receiver, const StripDepartment& source) {
    receiver.setStripUUID(source.stripUUID());
    receiver.setDepartmentUUID(source.departmentUUID());
    receiver.setSortOrder(source.sortOrder());
    return true;
}

// Answers -1 or 1 and not 0: with sort orders 2 and 5 it gives -1, with 5 and 2 it gives 1, and
// with 2 and 2 it gives 1 whichever section is the receiver.
int sortByDepartmentSortOrder(Production& production, const StripDepartment& receiver,
                              const StripDepartment& other) {
    return departmentSortOrder(production, receiver) < departmentSortOrder(production, other) ? -1
                                                                                              : 1;
}

}  // namespace kestrin
