// Takes as they are shown and ordered: the display number, the order by take number, and the
// first and last take of a shot.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/take.h"

#include <QString>

namespace kestrin {

// The take number for display: "3" for a take of the production's regular take type (the setting
// OSKELARRegularTakeTypeUUID, "" when missing), "3 PU" for any other type.
QString displayTakeNumber(Production& production, const Take& take);

// -1 when the receiver's number is smaller, else 1 (never "same").
int sortByTakeNumber(const Take& receiver, const Take& other);

// The shot's live take with the lowest number, not retained for the caller; null without one.
TakePtr firstTakeForShotUUID(Production& production, const QString& shotUUID);
// The key of the shot's live take with the highest number; "" without one.
QString lastTakeUUIDForShotUUID(Production& production, const QString& shotUUID);

}  // namespace kestrin
