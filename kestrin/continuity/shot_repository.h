// Finders of shots and of their links to scenes: the shots of a scene or a shoot day, the live
// links of a shot, and whether any shot is linked to a scene of an episode.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/shot.h"
#include "kestrin/records/shot_scene.h"

#include <QString>

namespace kestrin {

// The shots that live links tie to the scene.
void retainShotsForSceneUUID(Production& production, RecordList<Shot>& list,
                             const QString& sceneUUID);
// The live shots of the shoot day (an empty key: the shots without a day), unordered.
void retainShotsForStripBoardDayUUID(Production& production, RecordList<Shot>& list,
                                     const QString& stripBoardDayUUID);
// The shot's live links to scenes, unordered.
void retainShotScenesForShotUUID(Production& production, RecordList<ShotScene>& list,
                                 const QString& shotUUID);
// Whether a live link ties a shot to a live scene of a live script revision of the episode; NO
// (logged) when the query can't be run.
bool anyShotsForScenesInEpisode(Production& production, const QString& episodeUUID);

}  // namespace kestrin
