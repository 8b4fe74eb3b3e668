// Forum comments (tblObjectForum): whether a participant posted or is addressed by one, which
// keeps the participant from being deleted.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// A live comment names the participant as poster or addressee. Yes when the count can't be
// taken: the answer guards the participant's delete.
bool anyObjectForumsForParticipantUUID(Production& production, const QString& participantUUID);

}  // namespace kestrin
