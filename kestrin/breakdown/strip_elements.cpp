// The elements of a strip's breakdown rows in one query.

#include "kestrin/breakdown/strip_elements.h"

#include "kestrin/core/row_retain.h"

namespace kestrin {

namespace {

// DISTINCT folds an element that several departments of the strip name into one key, so the list
// takes one use of it. A deleted section, element row or element each drops the match on its own.
const FinderText kElementsOfStrip(
    "SELECT DISTINCT l.ElementUUID FROM tblStripDepartment d JOIN tblStripDepartmentElement e ON "
    "e.StripDepartmentUUID = d.StripDepartmentUUID JOIN tblElement l ON l.ElementUUID = "
    "e.ElementUUID WHERE d.StripUUID = ? AND d.DeletedFlag = 0 AND e.DeletedFlag = 0 AND "
    "l.DeletedFlag = 0");

}  // namespace

void retainElementsForStripUUID(Production& production, RecordList<Element>& list,
                                const QString& stripUUID) {
    retainRecordsFromRows(production, list, kElementsOfStrip, {stripUUID});
}

}  // namespace kestrin
