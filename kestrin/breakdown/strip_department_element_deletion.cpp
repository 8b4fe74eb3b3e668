/*
 * Soft-deletes one element row of a section, then the rows that elements linked to it hold in the
 * same section, and after each row the script selections its element has lost the ground for. The
 * row removal runs in an outer cascade that calls the selection clean-up at each step and takes
 * its result as a condition for going on. The clean-up opens a cascade of its own, so it can also
 * be called by itself.
 */
#include "kestrin/breakdown/strip_department_element_deletion.h"

#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/element_script_part.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/strips/strip_department_element_repository.h"

namespace kestrin {

namespace {

// The element's live selections whose paragraph belongs to no scene of a live strip carrying the
// element (strip scene, section and row live too).
const FinderText kSelectionsNoStripJustifies(
    "SELECT ElementScriptPartUUID FROM tblElementScriptPart WHERE ElementUUID = ? AND DeletedFlag "
    "= 0 AND ScriptPartUUID NOT IN (SELECT tblScriptPart.ScriptPartUUID FROM tblScriptPart INNER "
    "JOIN tblStripScene ON tblStripScene.SceneUUID = tblScriptPart.SceneUUID INNER JOIN tblStrip "
    "ON tblStrip.StripUUID = tblStripScene.StripUUID INNER JOIN tblStripDepartment ON "
    "tblStripDepartment.StripUUID = tblStrip.StripUUID INNER JOIN tblStripDepartmentElement ON "
    "tblStripDepartmentElement.StripDepartmentUUID = tblStripDepartment.StripDepartmentUUID WHERE "
    "tblStripDepartmentElement.ElementUUID = ? AND tblScriptPart.DeletedFlag = 0 AND "
    "tblStripScene.DeletedFlag = 0 AND tblStrip.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag "
    "= 0 AND tblStripDepartmentElement.DeletedFlag = 0)");

}  // namespace

bool deleteStripDepartmentElementUUID(Production& production,
                                      const QString& stripDepartmentElementUUID) {
    const auto row =
        retainRecordForUUID<StripDepartmentElement>(production, stripDepartmentElementUUID);
    if (!row) {
        return true;
    }
    RetainedRecords<StripDepartmentElement> held(production,
                                                 RecordList<StripDepartmentElement>{row});
    CascadeTransaction cascade(production, stringWithUUID(), "the removal of an element row");
    cascade.deleteAll(held);
    // The row has to be deleted before this call: the query behind it looks for live rows, so run
    // earlier it would still find this one and keep the selections. After a failed delete the
    // clean-up is skipped.
    cascade.require(cascade.ok() &&
                    checkForElementScriptPartsInUseForElementUUID(production, row->elementUUID()));

    RetainedRecords<ElementLink> links(production);
    retainElementLinksForLinkedFromElementUUID(production, links.list(), row->elementUUID());
    for (const auto& link : links) {
        if (!cascade.ok()) {
            break;
        }
        RetainedRecords<StripDepartmentElement> linkedRows(production);
        // Searches the removed row's own section, so a linked element keeps its rows in other
        // sections. A link whose element has no row here yields an empty list and changes nothing.
        retainStripDepartmentElementsForStripDepartmentUUIDForElementUUID(
            production, linkedRows.list(), row->stripDepartmentUUID(), link->linkedElementUUID());
        for (const auto& linkedRow : linkedRows) {
            cascade.softDelete(*linkedRow);
            cascade.require(cascade.ok() && checkForElementScriptPartsInUseForElementUUID(
                                                production, linkedRow->elementUUID()));
        }
        linkedRows.release(true);
    }
    return cascade.commit();
}

bool checkForElementScriptPartsInUseForElementUUID(Production& production,
                                                   const QString& elementUUID) {
    CascadeTransaction cascade(production, QString(), "the clean-up of script selections");
    // The key is bound twice, once for the selections and once for the rows that justify them.
    // Example: strips A and B both hold scene 12 and carry the element; when its row goes from A,
    // the selection in scene 12 is still justified through B and stays, and it is found here once
    // the row on B is gone too.
    RetainedRecords<ElementScriptPart> unused(
        production, Query(kSelectionsNoStripJustifies, {elementUUID, elementUUID}));
    cascade.deleteAll(unused);
    return cascade.commit();
}

}  // namespace kestrin
