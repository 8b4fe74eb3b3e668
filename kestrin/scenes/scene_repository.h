// Finders of scene versions on the open production: current and older versions, the versions of
// a number, revision, set, actor or shoot day, a scene's episode and characters, and the numbers
// and sort orders that new scenes take. Current means CurrentVersionFlag 1, older 0; a scene's
// episode is the EpisodeUUID of its script revision. Retains count one use per scene added to the
// caller's list; answers "not held" carry no use for the caller.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kestrin {

// Current scenes of every episode, by SortOrder.
void retainScenesCurrent(Production& production, RecordList<Scene>& list);
// What a list of scenes reads of a current scene, without its record.
struct CurrentSceneColumns {
    QString sceneUUID;
    QString sceneNumber;
    qint64 sortOrder = 0;
    QString scriptRevisionUUID;
};
// The same scenes as columns, in sortScenesByEpisodeSortOrder's order; none when the read fails
// (logged).
std::vector<CurrentSceneColumns> currentSceneColumnsByEpisodeSortOrder(Production& production);
// Current scenes of the episode (scene and revision live), by SortOrder.
void retainScenesCurrentForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                       const QString& episodeUUID);
// The keys of the current scenes those two give (of every episode when `episodeUUID` is empty),
// read without their records; none when the read fails (logged).
std::optional<QStringList> currentSceneUUIDs(Production& production, const QString& episodeUUID);
// Older scenes of every episode, unordered.
void retainScenesPrevious(Production& production, RecordList<Scene>& list);
// Older scenes of the episode (scene and revision live), unordered.
void retainScenesPreviousForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                        const QString& episodeUUID);
// The episode's wish list: older scenes without number.
void retainScenesWishListForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                        const QString& episodeUUID);
// Current scenes of any episode whose number is exactly the one given.
void retainCurrentScenesForSceneNumber(Production& production, RecordList<Scene>& list,
                                       const QString& sceneNumber);
// Versions of either kind of the episode whose number is exactly the one given.
void retainScenesForSceneNumberInEpisodeUUID(Production& production, RecordList<Scene>& list,
                                             const QString& sceneNumber,
                                             const QString& episodeUUID);
// Every live scene row of the revision, of either kind.
void retainScenesForScriptRevisionUUID(Production& production, RecordList<Scene>& list,
                                       const QString& scriptRevisionUUID);
// The live scene of the key.
void retainSceneForSceneUUID(Production& production, RecordList<Scene>& list,
                             const QString& sceneUUID);

// The first live scene of the revision whose number is exactly the one given; not held.
ScenePtr sceneWithSceneNumberForScriptRevisionUUID(Production& production,
                                                   const QString& sceneNumber,
                                                   const QString& scriptRevisionUUID);
// The first current scene in SortOrder, of every episode or of one, whose number equals the one
// given ignoring case; not held.
ScenePtr currentVersionOfScene(Production& production, const QString& sceneNumber);
ScenePtr currentVersionOfSceneFromEpisodeUUID(Production& production, const QString& sceneNumber,
                                              const QString& episodeUUID);
// A new object read from the last current scene row of the number (exact), outside the cache
// and owned by the caller; none when there is no such row.
ScenePtr copyOfCurrentVersionOfScene(Production& production, const QString& sceneNumber);
ScenePtr copyOfCurrentVersionOfSceneFromEpisodeUUID(Production& production,
                                                    const QString& sceneNumber,
                                                    const QString& episodeUUID);
// The older version of the number (ignoring case) in the latest revision of the episode imported
// before the given one that has it; not held; none when the revision is the earliest or not of a
// live episode revision.
ScenePtr previousVersionOfSceneThisScriptRevisionUUID(Production& production,
                                                      const QString& sceneNumber,
                                                      const QString& scriptRevisionUUID);
// Whether a live current scene of the episode has exactly the number.
bool sceneNumberInUseInEpisodeUUID(Production& production, const QString& sceneNumber,
                                   const QString& episodeUUID);
// Makes the first current scene of the episode in SortOrder whose number equals the one given
// (ignoring case) an older version, and saves it; false when there is none or the save failed.
// Scenes of other episodes are never touched: every episode of a series numbers its scenes from
// 1, so a search over all of them would retire another episode's current scene. A refused save
// answers false rather than reporting the scene retired.
bool retireSceneNumberInEpisodeUUID(Production& production, const QString& sceneNumber,
                                    const QString& episodeUUID);

// Included current scenes of the set, unordered.
void retainScenesForSceneLocationUUID(Production& production, RecordList<Scene>& list,
                                      const QString& sceneLocationUUID);
// Current scenes that list a character played by the actor; of one episode with the second form.
void retainScenesForActorUUID(Production& production, RecordList<Scene>& list,
                              const QString& actorUUID);
void retainScenesForActorUUIDForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                            const QString& actorUUID, const QString& episodeUUID);
// The scenes of the strips placed on the shoot day, by placement, then by order in the strip.
void retainScenesForStripBoardDayUUID(Production& production, RecordList<Scene>& list,
                                      const QString& stripBoardDayUUID);
// The same through the day's cover-set strips.
void retainCoverSetScenesForStripBoardDayUUID(Production& production, RecordList<Scene>& list,
                                              const QString& stripBoardDayUUID);
// The episode of the scene's live revision; "" when not found.
QString episodeUUIDForSceneUUID(Production& production, const QString& sceneUUID);
// The number of that episode, live; "" when not found.
QString episodeNumberForSceneUUID(Production& production, const QString& sceneUUID);
// The same of every live revision at once, by ScriptRevisionUUID, in one query (a live scene of
// the revision has that number); a revision without a live episode has no entry.
QHash<QString, QString> episodeNumbersOfScriptRevisions(Production& production);
// The scene's character numbers by number, joined with ","; "" without characters.
QString characterNumbersInSceneUUID(Production& production, const QString& sceneUUID);
// The scene's characters as "number - name", joined with ", ".
QString characterNamesInSceneUUID(Production& production, const QString& sceneUUID);

// The largest leading integer of the episode's current scene numbers (12A counts 12, A1 0).
qint64 highestSceneNumberForEpisode(Production& production, const QString& episodeUUID);
// The largest SortOrder of the current scenes; 0 without scenes.
qint64 maxSceneSortOrder(Production& production);
// One more than the largest SortOrder of the episode's current scenes; 1 without scenes.
qint64 newSceneSortOrderForEpisodeUUID(Production& production, const QString& episodeUUID);
// Appends the non-empty act texts of the current scenes, in scene order, that the list does not
// hold yet.
void loadActs(Production& production, QStringList& acts);

// The number of live scene rows, of either kind; none when it can't be counted.
std::optional<qint64> numberOfLiveScenes(Production& production);

}  // namespace kestrin
