/*
 * Fills the caller's lists by binding arguments to fixed SELECTs of record keys and passing them
 * to the retain helpers. The two attachment finders belong together: one lists the links, the
 * other the attachments behind them, and both bind the department from currentDepartment. Their
 * conditions on day, department and deleted links must stay alike, or the second list no longer
 * matches the first. Values are bound by position, so their order in the braces must follow the
 * question marks.
 */
#include "kestrin/callsheet/call_sheet_day_finders.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/records/participant.h"

namespace kestrin {

namespace {

const FinderText kApprovalsOfCallSheet(
    "SELECT CallSheetApprovalUUID FROM tblCallSheetApproval WHERE CallSheetUUID = ? AND "
    "DeletedFlag = 0");
// The parentheses are needed because AND binds tighter than OR. Without them the day test would
// cover only the global rows and the deleted test only the department's, letting in other days'
// rows and deleted global ones.
const FinderText kGlobalAndDepartmentalAttachments(
    "SELECT CallSheetAttachmentUUID FROM tblCallSheetAttachment WHERE StripBoardDayUUID = ? "
    "AND (DepartmentUUID = '' OR DepartmentUUID = ?) AND DeletedFlag = 0");
// Two deleted flags are tested, the link's and the attachment's. The inner join drops a link whose
// attachment is soft-deleted or has no row, so this list can be shorter than the list of links.
const FinderText kAttachmentsOfGlobalAndDepartmentalLinks(
    "SELECT tblAttachment.AttachmentUUID FROM tblCallSheetAttachment INNER JOIN tblAttachment ON "
    "tblAttachment.AttachmentUUID = tblCallSheetAttachment.AttachmentUUID AND "
    "tblAttachment.DeletedFlag = 0 WHERE tblCallSheetAttachment.StripBoardDayUUID = ? AND "
    "(tblCallSheetAttachment.DepartmentUUID = '' OR tblCallSheetAttachment.DepartmentUUID = ?) "
    "AND tblCallSheetAttachment.DeletedFlag = 0");
const FinderText kCallSheetNotesOfDay(
    "SELECT CallSheetNoteUUID FROM tblCallSheetNote WHERE StripBoardDayUUID = ? "
    "AND DeletedFlag = 0");

}  // namespace

void retainCallSheetApprovalsForCallSheetUUID(Production& production,
                                              RecordList<CallSheetApproval>& list,
                                              const QString& callSheetUUID) {
    retainRecordsFromRows(production, list, kApprovalsOfCallSheet, {callSheetUUID});
}

namespace {

// Without a current user an empty department matches the global rows only.
QString currentDepartment(Production& production) {
    // Asked anew on each call, so a change of user shows in the next finder call, not in lists
    // already filled.
    const auto user = production.currentUser();
    return user ? user->departmentUUID() : QString();
}

}  // namespace

void retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
    Production& production, RecordList<CallSheetAttachment>& list,
    const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kGlobalAndDepartmentalAttachments,
                          {stripBoardDayUUID, currentDepartment(production)});
}

void retainAttachmentsForGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
    Production& production, RecordList<Attachment>& list, const QString& stripBoardDayUUID) {
    // Load this with the same day and user as the links. If the current user changes between the
    // two calls, the attachments held may belong to another department's links.
    retainRecords(production, list,
                  Query(kAttachmentsOfGlobalAndDepartmentalLinks,
                        {stripBoardDayUUID, currentDepartment(production)}));
}

void retainCallSheetNotesForCallSheetForStripBoardDayUUID(Production& production,
                                                          RecordList<CallSheetNote>& list,
                                                          const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kCallSheetNotesOfDay, {stripBoardDayUUID}));
}

}  // namespace kestrin
