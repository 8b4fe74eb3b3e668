// Eighths changes: the running account of how each script revision changed the length of an
// episode's script (a scene added or cut, eighths added or cut), named by scene number. Finders
// match scene numbers exactly; the episode finders join the live script revision.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/eighths_changed.h"

#include <QString>

namespace kestrin {

// The kind of a change (ChangeType).
enum EighthsChangeType : qint64 {
    kSceneAdded = 1,
    kSceneCut = 2,
    kEighthsAdded = 3,
    kEighthsCut = 4,
};

// Scene numbers as texts (10 before 9); one number by the import order of the changes' revisions,
// equal orders giving 1.
int sortBySceneRevision(const EighthsChanged& first, const EighthsChanged& second);

void retainEighthsChangedsForSceneNumberInEpisodeUUID(Production& production,
                                                      RecordList<EighthsChanged>& list,
                                                      const QString& sceneNumber,
                                                      const QString& episodeUUID);
void retainEighthsChangedsForEpisodeUUID(Production& production, RecordList<EighthsChanged>& list,
                                         const QString& episodeUUID);
void retainEighthsChangedsForScriptRevisionUUID(Production& production,
                                                RecordList<EighthsChanged>& list,
                                                const QString& scriptRevisionUUID);
void retainEighthsChangedsForSceneNumber(Production& production, RecordList<EighthsChanged>& list,
                                         const QString& sceneNumber);
void retainEighthsChangedsForStripBoardDayUUID(Production& production,
                                               RecordList<EighthsChanged>& list,
                                               const QString& stripBoardDayUUID);

// Renames the scene number in the episode's changes in one unit of work; gives whether it was kept.
[[nodiscard]] bool updateEighthsChangesForSceneNumberNewSceneNumberInEpisodeUUID(
    Production& production, const QString& sceneNumber, const QString& newSceneNumber,
    const QString& episodeUUID);
// Soft-deletes the revision's changes under the caller's delete group; false when a write failed
// (nothing deleted then).
bool deleteEighthsChangedForScriptRevisionUUIDWithDeletedGroupUUID(
    Production& production, const QString& scriptRevisionUUID, const QString& deleteGroupUUID);
// Replaces the episode's changes with a baseline of its current scenes: one "scene added" change
// per scene with its scripted eighths, and a "scene cut" change besides for an omitted scene, all
// of the episode's earliest revision, dated today. One transaction; false (nothing changed) when
// a write failed.
bool resetEighthsChangesForEpisodeUUID(Production& production, const QString& episodeUUID);

}  // namespace kestrin
