// Scenes and the shots of the script supervisor: the scenes shot on a shoot day, the episodes of
// those scenes for the day's reports, and whether a scene is in any shot.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"

#include <QString>

namespace kestrin {

// Appends the live scenes linked to the day's live shots, in the order read, each once; with an
// empty day every current scene by SortOrder (whatever the list holds).
void retainScenesForShotsOnStripBoardDayUUID(Production& production, RecordList<Scene>& list,
                                             const QString& stripBoardDayUUID);
// New episode records (outside the cache, no use counted) of the scenes linked to the day's
// shots, in the order their first scene was met; each holds its scenes in scenesForReport, one
// entry per link. Scenes whose revision is deleted come under an episode of the empty key.
RecordList<Episode> episodesForStripBoardDayUUID(Production& production,
                                                 const QString& stripBoardDayUUID);
// Whether any link row, deleted or not, ties a shot to the scene.
bool sceneInAnyShotsForSceneUUID(Production& production, const QString& sceneUUID);
// Whether a live link ties another shot than the given one to the scene.
bool anyShotsForSceneUUIDExceptShotUUID(Production& production, const QString& sceneUUID,
                                        const QString& shotUUID);

}  // namespace kestrin
