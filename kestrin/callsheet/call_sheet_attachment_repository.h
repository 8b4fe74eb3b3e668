// Call-sheet attachments (tblCallSheetAttachment): the links that place an attachment's file on
// one shoot day's call sheet, for everyone (no department) or for one department. Their order by
// the attachment's description, the row copy, and the copy of a day's links to another day (the
// copy links the same file). The links the current user sees are found with
// retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID (call_sheet_day_finders.h).

#pragma once

#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet_attachment.h"

#include <QString>

namespace kestrin {

// By the descriptions of the linked attachments ignoring case (-1, 0, 1), looked up in the
// receiver's production; a link whose attachment is not found (deleted, or not received yet)
// goes after the others, the same as another such link.
int sortByAttachmentDescription(const CallSheetAttachment& receiver,
                                const CallSheetAttachment& other);
// A list in that order, each attachment looked up once.
void sortCallSheetAttachmentsByAttachmentDescription(RecordList<CallSheetAttachment>& links);

// Takes the other link's day, attachment, department and owner, and its key as the origin,
// through the setters; the key and the deleted flag stay.
void copyFromCallSheetAttachment(CallSheetAttachment& target, const CallSheetAttachment& source);

// Copies the other day's links the current user sees that no link of the day the user sees names
// as its origin; each copy keeps the source's department and owner. One transaction; false, with
// nothing copied, when a write failed.
bool copyCallSheetAttachmentsFromStripBoardDayUUID(Production& production,
                                                   const QString& fromStripBoardDayUUID,
                                                   const QString& toStripBoardDayUUID);

}  // namespace kestrin
