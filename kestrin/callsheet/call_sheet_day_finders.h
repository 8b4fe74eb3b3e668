// The call-sheet rows of a shoot day: the approvals of a version, the call-sheet attachments
// everyone or the current user's department sees, and its call-sheet note links. The day's
// call-sheet versions are the calendar's (day_call_sheets.h), which asks whether a day has any.

#pragma once

#include "kestrin/calendar/day_call_sheets.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/call_sheet_attachment.h"
#include "kestrin/records/call_sheet_note.h"

#include <QString>

namespace kestrin {

// Each finder hands out live rows only, one use each, in table order (callers sort).

// The version's live approvals, pending ones included.
void retainCallSheetApprovalsForCallSheetUUID(Production& production,
                                              RecordList<CallSheetApproval>& list,
                                              const QString& callSheetUUID);
// The day's live call-sheet attachments whose DepartmentUUID is empty or the current user's
// department (only the global ones without a current user).
void retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
    Production& production, RecordList<CallSheetAttachment>& list,
    const QString& stripBoardDayUUID);
// The live attachments those links name, in one query, each once; held while a list of the links
// is sorted or shown, so neither reads an attachment by key.
void retainAttachmentsForGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
    Production& production, RecordList<Attachment>& list, const QString& stripBoardDayUUID);
// The day's live call-sheet note links of every section, whatever their include flag.
void retainCallSheetNotesForCallSheetForStripBoardDayUUID(Production& production,
                                                          RecordList<CallSheetNote>& list,
                                                          const QString& stripBoardDayUUID);

}  // namespace kestrin
