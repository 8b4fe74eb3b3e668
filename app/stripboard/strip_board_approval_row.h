// One row of a stripboard's approvals: who is asked, who approved, when and how, and whether the
// approve button shows (only to the file owner and the participant asked, while not approved; a
// reused row hides it from everyone else); and whether the current user may manage the board.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip_board_approval.h"

#include <QString>

namespace tarvo {

struct StripBoardApprovalRowText {
    QString approverName;
    QString approvedByName;
    QString approvedDate;
    QString approvedMethod;
    bool approveShown = false;
};

class StripBoardApprovalRow {
public:
    static StripBoardApprovalRowText fill(kestrin::Production& production,
                                          const kestrin::StripBoardApproval& approval);
    // The file owner, or a schedule owner, paperwork PA or stripboard approver of the board's
    // unit.
    static bool canManageStripBoard(kestrin::Production& production,
                                    const kestrin::StripBoardApproval& approval);
};

}  // namespace tarvo
