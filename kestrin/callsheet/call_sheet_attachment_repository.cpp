/*
 * Orders a day's attachment links by what they point at and copies links from one day to another.
 * Single comparisons and list sorting share one lookup and one comparison, so both give the same
 * order. The day copy hands its finder, its origin reader and its row copy to copyRowsFromDay,
 * which runs them.
 */
#include "kestrin/callsheet/call_sheet_attachment_repository.h"

#include "kestrin/callsheet/call_sheet_day_copy.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/strips/found_order.h"

namespace kestrin {

namespace {

// A link that belongs to no production has nowhere to look, so it counts as one whose attachment
// is not found.
AttachmentPtr linkedAttachment(const CallSheetAttachment& link) {
    Production* production = link.production();
    return production ? getRecordForUUID<Attachment>(*production, link.attachmentUUID()) : nullptr;
}

int compareLinkedAttachments(const AttachmentPtr& receiver, const AttachmentPtr& other) {
    return compareFound(receiver, other, &sortByDescription);
}

}  // namespace

int sortByAttachmentDescription(const CallSheetAttachment& receiver,
                                const CallSheetAttachment& other) {
    return compareLinkedAttachments(linkedAttachment(receiver), linkedAttachment(other));
}

void sortCallSheetAttachmentsByAttachmentDescription(RecordList<CallSheetAttachment>& links) {
    sortRowsByKeys(links, &linkedAttachment, &compareLinkedAttachments);
}

void copyFromCallSheetAttachment(CallSheetAttachment& target, const CallSheetAttachment& source) {
    target.setStripBoardDayUUID(source.stripBoardDayUUID());
    target.setAttachmentUUID(source.attachmentUUID());
    target.setDepartmentUUID(source.departmentUUID());
    target.setOwnerUUID(source.ownerUUID());
    // The origin is the source's own key, not the source's origin: a link copied from day 1 to day
    // 2 and on to day 3 names the link of day 2.
    target.setCopiedFromCallSheetAttachmentUUID(source.callSheetAttachmentUUID());
}

bool copyCallSheetAttachmentsFromStripBoardDayUUID(Production& production,
                                                   const QString& fromStripBoardDayUUID,
                                                   const QString& toStripBoardDayUUID) {
    return copyRowsFromDay<CallSheetAttachment>(
        production, fromStripBoardDayUUID, toStripBoardDayUUID,
        [&production](RecordList<CallSheetAttachment>& list, const QString& day) {
            retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(production, list,
                                                                                day);
        },
        [](const CallSheetAttachment& link) { return link.copiedFromCallSheetAttachmentUUID(); },
        [&toStripBoardDayUUID](CallSheetAttachment& copy, const CallSheetAttachment& source) {
            copyFromCallSheetAttachment(copy, source);
            // The row copy has just taken over the source's day, so the new day must be set after
            // it; the other way round the copy would land on the day it came from.
            copy.setStripBoardDayUUID(toStripBoardDayUUID);
        });
}

}  // namespace kestrin
