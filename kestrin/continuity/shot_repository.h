// Finders of shots and of their links to scenes: the shots of a scene, a shoot day or a type, the
// live links of a shot, whether any shot is linked to a scene of an episode, and the slate of a
// new wild track.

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
// The live shots whose type is exactly the text ("Regular", "Retake", "Wild Track"), unordered.
void retainShotsForShotType(Production& production, RecordList<Shot>& list,
                            const QString& shotType);
// The same, of the episode (the shot's own EpisodeUUID).
void retainShotsForShotTypeInEpisode(Production& production, RecordList<Shot>& list,
                                     const QString& shotType, const QString& episodeUUID);
// The live shots of live shoot days whose report group is below the given one, linked by live
// links to live scenes of live script revisions of the episode; the word "SHOT" (exactly) takes
// regular and retake shots, any other word wild tracks. Each shot once.
void retainShotsForShotTypeBeforeReportGroup(Production& production, RecordList<Shot>& list,
                                             const QString& shotWord, const QString& episodeUUID,
                                             qint64 reportGroup);
// The same, on days of the unit's live stripboards.
void retainShotsForShotTypeBeforeReportGroupOfUnit(Production& production, RecordList<Shot>& list,
                                                   const QString& shotWord,
                                                   const QString& episodeUUID, qint64 reportGroup,
                                                   const QString& unitUUID);
// Whether live regular or retake shots exist: of the day, typed exactly "Regular" or "Retake";
// with an empty key, of any day, typed so in any letter case.
bool anyShotsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);
// The live shots of every type; 0 when they can't be counted.
qint64 totalShotsAndWildTracks(Production& production);

// The shot's live links to scenes, unordered.
void retainShotScenesForShotUUID(Production& production, RecordList<ShotScene>& list,
                                 const QString& shotUUID);
// Whether a live link ties a shot to a live scene of a live script revision of the episode; NO
// (logged) when the query can't be run.
bool anyShotsForScenesInEpisode(Production& production, const QString& episodeUUID);

// The slate of a new wild track: the largest leading number of the live wild tracks' slates plus
// one, "1001" when no wild track has a positive one.
QString nextWildTrackSlate(Production& production);

}  // namespace kestrin
