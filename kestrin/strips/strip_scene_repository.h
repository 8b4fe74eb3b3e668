// The links of strips to scenes (tblStripScene): which scenes a strip carries, which strips carry
// a scene, and the numbering of the links of one scene in the order strips took it on.
//
// The finders add live links only, one use each, none twice, in no particular order; callers sort.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_scene.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrin {

// The links whose SceneUUID is the scene, on any strip.
void retainStripScenesForSceneUUID(Production& production, RecordList<StripScene>& list,
                                   const QString& sceneUUID);
void retainStripScenesForStripUUID(Production& production, RecordList<StripScene>& list,
                                   const QString& stripUUID);
// The live links of the strips named, in one query, in the order they were made (so each strip's
// in the order retainStripScenesForStripUUID gives them).
void retainStripScenesForStripUUIDs(Production& production, RecordList<StripScene>& list,
                                    const QStringList& stripUUIDs);
// How many live scene links each of the strips has, in one query (a strip without any has no
// entry); none when the query fails.
std::optional<QHash<QString, qint64>> stripSceneCountsForStripUUIDs(Production& production,
                                                                    const QStringList& stripUUIDs);
// The live scenes of the strip's live links in scene sort order; the caller holds no use of them.
RecordList<Scene> scenesForStripUUID(Production& production, const QString& stripUUID);
// The scene of each strip placed on the shoot day by a live placement: the scene its first live
// link (in the order the links were made) names, for strips whose first link's scene is found. The
// links and their scenes are read in one query each.
QHash<QString, ScenePtr> firstScenesOfStripsForStripBoardDayUUID(Production& production,
                                                                 const QString& stripBoardDayUUID);
// The same of the strips named, placed or not.
QHash<QString, ScenePtr> firstScenesOfStripUUIDs(Production& production,
                                                 const QStringList& stripUUIDs);
// The scene's links whose strip is live and has that DepartmentUUID ("" for the main strips).
void retainStripScenesForSceneUUIDForDepartmentUUID(Production& production,
                                                    RecordList<StripScene>& list,
                                                    const QString& sceneUUID,
                                                    const QString& departmentUUID);
// The strips of those links of every scene at once, by SceneUUID, each scene's in the order of
// its links; a scene without any has no entry. Empty when the query fails (logged).
QHash<QString, QStringList> stripUUIDsOfScenesForDepartmentUUID(Production& production,
                                                                const QString& departmentUUID);
// The scene's links whose strip has no live script part of its own.
void retainStripScenesWithoutScriptPartsForSceneUUID(Production& production,
                                                     RecordList<StripScene>& list,
                                                     const QString& sceneUUID);
// The strip's soft-deleted links as fresh records outside the cache, one use each.
void retainDeletedStripScenesForStripUUID(Production& production, RecordList<StripScene>& list,
                                          const QString& stripUUID);

// The highest SceneSortOrder among the scene's live links; 0 for none, so the next link is 1.
qint64 maxStripSortOrderForSceneUUID(Production& production, const QString& sceneUUID);
// The number of the scene's live links to main strips.
qint64 totalStripsForSceneUUID(Production& production, const QString& sceneUUID);

// Copies StripUUID, SceneUUID and SceneSortOrder through the setters; the key and DeletedFlag
// stay.
bool copyFromStripScene(StripScene& receiver, const StripScene& source);

// -1 when the receiver's SceneSortOrder is the smaller, else +1: never "same".
int sortBySceneSortOrder(const StripScene& receiver, const StripScene& other);
// The scenes' script order; a link whose scene is gone sorts first.
int sortByActualSceneSortOrder(Production& production, const StripScene& receiver,
                               const StripScene& other);

}  // namespace kestrin
