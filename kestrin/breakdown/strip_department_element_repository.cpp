/*
 * Creates, finds, counts and copies the element rows of a section. The finder and the count use
 * the same condition, section key and not deleted, and have to change together so that both agree
 * on which rows a section has. Creating and copying work on records in memory and write nothing to
 * the database.
 */
#include "kestrin/breakdown/strip_department_element_repository.h"

#include "kestrin/calendar/single_value_query.h"

namespace kestrin {

namespace {

const FinderText kRowsOfSection(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE "
    "StripDepartmentUUID = ? AND DeletedFlag = 0");
const FinderText kCountRowsOfSection(
    "SELECT COUNT(StripDepartmentElementUUID) FROM tblStripDepartmentElement WHERE "
    "StripDepartmentUUID = ? AND DeletedFlag = 0");

}  // namespace

StripDepartmentElementPtr makeStripDepartmentElement() {
    auto row = std::make_shared<StripDepartmentElement>();
    // Set before the dirty flags are cleared, so the default does not count as an edit of the new
    // row.
    row->setIncludeOnCallSheetFlag(1);
    row->clearDirtyFlags();
    return row;
}

void retainStripDepartmentElementsForStripDepartmentUUID(Production& production,
                                                         RecordList<StripDepartmentElement>& list,
                                                         const QString& stripDepartmentUUID) {
    retainRecords(production, list, Query(kRowsOfSection, {stripDepartmentUUID}));
}

// Counts in the database instead of retaining the rows. A false answer does not tell an empty
// section from a count that could not be read.
bool anyElementsForStripDepartmentUUID(Production& production, const QString& stripDepartmentUUID) {
    return integerForQuery(production, kCountRowsOfSection, {stripDepartmentUUID}).value_or(0) > 0;
}

bool copyFromStripDepartmentElement(StripDepartmentElement& receiver,
                                    const StripDepartmentElement& source) {
    // The copy lands in the source's section; a caller copying to another strip has to set the
    // target's section afterwards.
    receiver.setStripDepartmentUUID(source.stripDepartmentUUID());
    receiver.setElementUUID(source.elementUUID());
    receiver.setNotes(source.notes());
    receiver.setCharacterUUID(source.characterUUID());
    receiver.setDepartmentUUID(source.departmentUUID());
    receiver.setStripDepartmentElementOwnerUUID(source.stripDepartmentElementOwnerUUID());
    return true;
}

}  // namespace kestrin
