// Adding numbered placeholder scenes to an episode by hand (a commercial has no script to import):
// the checks of the add-scenes sheet, the number it proposes, and the scenes themselves, each with
// a one-line heading paragraph, under a new "MANUALLY ADDED" revision at a "GENERIC" set. The
// numbers, sort orders and page come from every current scene of the episode, whatever the list
// shows.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"

#include <QString>

namespace tarvo {

enum class AddScenesRefusal { None, NumberOfScenes, StartingSceneNumber };

// The sheet's fields read as their leading integers: a count below 1, then a first number of 0,
// is refused.
AddScenesRefusal checkAddScenes(const QString& countText, const QString& startingText);
// One more than the highest leading integer of the episode's current scene numbers (1 without).
qint64 proposedStartingSceneNumber(kestrin::Production& production, const QString& episodeUUID);
// Adds `count` scenes numbered from `firstNumber` at the end of the episode
// (kestrin::addScenesToEpisode) in one unit of work of their own. Answers the new scenes, each
// cached with one use for the caller; empty when a write failed (nothing written).
kestrin::RecordList<kestrin::Scene> addScenesToEpisode(kestrin::Production& production,
                                                       const QString& episodeUUID, qint64 count,
                                                       qint64 firstNumber);

}  // namespace tarvo
