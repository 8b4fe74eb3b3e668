// Call-sheet approvals (tblCallSheetApproval): whether a participant still has one, which keeps
// the participant from being deleted.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// A live approval names the participant; no when the count can't be taken.
bool anyCallSheetApprovalsForParticipantUUID(Production& production,
                                             const QString& participantUUID);

}  // namespace kestrin
