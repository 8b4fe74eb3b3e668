// The order of a stripboard's approvers (strip_board_approval_repository.h) by their names.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip_board_approval.h"

namespace kestrin {

// The approvers' order: the file creator first, then last and first name. A row whose approver
// is not found is the same as the other, unless only the other's is missing and the receiver's
// approver is the file creator.
int sortByApproverName(Production& production, const StripBoardApproval& receiver,
                       const StripBoardApproval& other);

}  // namespace kestrin
