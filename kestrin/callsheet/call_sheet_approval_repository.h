// Call-sheet approvals (tblCallSheetApproval): one approver's approval of, or note on, one
// call-sheet version. The row of a version and participant that the version sheet shows, and
// whether a participant still has an approval, which keeps the participant from being deleted.
// The approvals of a version are found with retainCallSheetApprovalsForCallSheetUUID
// (call_sheet_day_finders.h).

#pragma once

#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet_approval.h"

#include <QString>

namespace kestrin {

// The live approvals of the version by the participant, pending ones included, one use each, in
// table order (a version holds one per approver; callers take the first).
void retainCallSheetApprovalsForCallSheetUUIDForParticipantUUID(Production& production,
                                                                RecordList<CallSheetApproval>& list,
                                                                const QString& callSheetUUID,
                                                                const QString& participantUUID);

// A live approval names the participant; no when the count can't be taken.
bool anyCallSheetApprovalsForParticipantUUID(Production& production,
                                             const QString& participantUUID);

}  // namespace kestrin
