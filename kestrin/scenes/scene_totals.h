// Totals and credits of scenes and the way between scenes and script pages: the counts and sums
// of an episode's included current scenes, what was credited of a scene (per shoot day), the
// scenes shot in part on a day, owed and still to shoot, and the pages that scenes stand on.
// Reads only.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"
#include "kestrin/scenes/scene_statistics.h"

#include <QList>
#include <QString>
#include <optional>

namespace kestrin {

// Over the episode's included current scenes: how many, their scripted eighths and their
// estimated running time in seconds.
qint64 totalScenesForEpisodeUUID(Production& production, const QString& episodeUUID);
qint64 totalEighthsForEpisodeUUID(Production& production, const QString& episodeUUID);
qint64 totalEstimatedRunningTimeSecondsForEpisodeUUID(Production& production,
                                                      const QString& episodeUUID);

// Sums over the scene's live credits, of one shoot day or (an empty day) of all.
qint64 eighthsCreditedForSceneUUID(Production& production, const QString& sceneUUID);
qint64 eighthsCreditedForSceneUUIDOnShootDayUUID(Production& production, const QString& sceneUUID,
                                                 const QString& stripBoardDayUUID);
qint64 secondsCreditedForSceneUUID(Production& production, const QString& sceneUUID);
qint64 secondsCreditedForSceneUUIDOnShootDayUUID(Production& production, const QString& sceneUUID,
                                                 const QString& stripBoardDayUUID);
// Whether a credit of the scene completed it.
bool isSceneFullyCredited(Production& production, const QString& sceneUUID);

// The episode's current scenes with a credit on the day (with includeOtherUnits on any day of
// the same report group) that leaves them shot in part there: not completed, or credited on more
// than one row. In SortOrder, not held.
RecordList<Scene> partiallyCreditedScenesForStripBoardDayUUIDIncludeOtherUnitsInEpisode(
    Production& production, const QString& stripBoardDayUUID, bool includeOtherUnits,
    const QString& episodeUUID);
// Appends the episode's included current scenes that owe inserts and that the list does not hold,
// in SortOrder.
bool retainScenesOwedForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                    const QString& episodeUUID);
// Appends the included current scenes of the character that are not completed, then sorts the
// list by episode and script order.
void retainRemainingScenesForCharacter(Production& production, RecordList<Scene>& list,
                                       const QString& characterUUID);
// Whether a live eighths change of the scene number marks the scene added on the shoot day.
bool sceneIsNewOnStripBoardDayUUID(Production& production, const QString& sceneNumber,
                                   const QString& stripBoardDayUUID);

// Appends the pages of the included scenes' paragraphs, in scene and page order, that the list
// does not hold yet.
void scriptPagesForScenes(Production& production, QList<ScriptPage>& pages,
                          const RecordList<Scene>& scenes);
// Appends, page by page, the current scenes with a live paragraph on the page that the list does
// not hold yet (by SortOrder within a page): of the revision, of the episode, or of each page's
// own episode.
void retainScenesForScriptPagesInScriptRevisionUUID(Production& production, RecordList<Scene>& list,
                                                    const QList<ScriptPage>& pages,
                                                    const QString& scriptRevisionUUID);
void retainScenesForScriptPagesInEpisodeUUID(Production& production, RecordList<Scene>& list,
                                             const QList<ScriptPage>& pages,
                                             const QString& episodeUUID);
void retainScenesForScriptPages(Production& production, RecordList<Scene>& list,
                                const QList<ScriptPage>& pages);
// Whether a paragraph of the scene, deleted or not, stands on the page.
bool sceneUUIDIsOnPage(Production& production, const QString& sceneUUID, const QString& pageNumber);
// The page of the last paragraph of the episode's last current scene; none without one.
std::optional<QString> lastPageNumberForEpisodeUUID(Production& production,
                                                    const QString& episodeUUID);

}  // namespace kestrin
