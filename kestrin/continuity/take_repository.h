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

// The live takes of the live shots of the episode (the shot's EpisodeUUID), unordered.
void retainTakesForShotsInEpisodeUUID(Production& production, RecordList<Take>& list,
                                      const QString& episodeUUID);
// The takes of the scene: its shots by the start of their first take, and each shot's takes by
// number. No use is counted for the caller.
RecordList<Take> allTakesForScene(Production& production, const QString& sceneUUID);
// Whether the take counts as circled: it has no live take camera setting, or a live clip of one
// of them has the status "Circle" (exactly). NO on a file without the continuity tables, where
// a take with no settings would otherwise read as circled (no take can be there).
bool takeUUIDHasCircle(Production& production, const QString& takeUUID);

// The shot's live take with the lowest number, not retained for the caller; null without one.
TakePtr firstTakeForShotUUID(Production& production, const QString& shotUUID);
// The key of the shot's live take with the highest number; "" without one.
QString lastTakeUUIDForShotUUID(Production& production, const QString& shotUUID);

}  // namespace kestrin
