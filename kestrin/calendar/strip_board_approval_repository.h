// Stripboard approvals (tblStripBoardApproval): one approver asked to approve one board. A row is
// pending while ApprovedDateTime holds the not-approved marker; a board is approved when none of
// its live rows is pending. Rows only arrive with shared data; this reads, records and deletes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_approval.h"

#include <QString>

namespace kestrin {

// The board's live approval rows, one use each, in table order.
void retainStripBoardApprovalsForStripBoardUUID(Production& production,
                                                RecordList<StripBoardApproval>& list,
                                                const QString& stripBoardUUID);
// A live row of that board and participant exists, approved or pending.
bool hasStripBoardUUIDBeenApprovedByParticipantUUID(Production& production,
                                                    const QString& stripBoardUUID,
                                                    const QString& participantUUID);
bool anyStripBoardApprovalsForParticipantUUID(Production& production,
                                              const QString& participantUUID);
// No live row of the board is pending (a board without rows is approved); no when the query
// fails.
bool isStripBoardApproved(Production& production, const QString& stripBoardUUID);

}  // namespace kestrin
