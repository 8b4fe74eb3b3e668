// The order of shots by the start of their first take, as the take lists of notes show them.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/shot.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace kestrin {

// The start of the shot's live take with the lowest number; none without a take or a readable
// start.
std::optional<QDateTime> firstTakeStartOfShot(Production& production, const QString& shotUUID);

// Sorts the shots by the start ("MM/dd/yyyy HH:mm:ss") of each one's live take with the lowest
// number, earlier first; shots without a take or a readable start come first, in the order they
// had. Each shot's first take is read once.
void sortShotsByStartDateTime(Production& production, RecordList<Shot>& shots);

}  // namespace kestrin
