// Who may manage a production file: the test that keeps at least one file owner, so that taking
// the flag from the last one (which would leave nobody able to manage the file) can be refused.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Whether a live participant other than the given one has FileOwnerFlag 1. A count that can't be
// made answers yes, so a failed read never locks a flag in place.
bool anyOtherFileOwnerForParticipantUUID(Production& production, const QString& participantUUID);

}  // namespace kestrin
