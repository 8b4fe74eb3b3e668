// Finders of scenes and of eighths changes that the production statistics and set-up use: the
// current scene versions of the production or of one episode, in scene order.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/eighths_changed.h"
#include "kestrin/records/scene.h"

namespace kestrin {

// Every live current scene version (CurrentVersionFlag 1), by SortOrder.
void retainScenesCurrent(Production& production, RecordList<Scene>& list);
// The live current scene versions whose live script
// revision belongs to the episode, by SortOrder.
void retainScenesCurrentForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                       const QString& episodeUUID);
// The live eighths changes whose live script revision belongs to
// the episode.
void retainEighthsChangedsForEpisodeUUID(Production& production, RecordList<EighthsChanged>& list,
                                         const QString& episodeUUID);
// A stable sort of scenes by SortOrder.
void sortScenesBySortOrder(RecordList<Scene>& scenes);
// Appends the non-empty act texts of the current scenes, in scene order, that the
// list does not hold yet.
void loadActs(Production& production, QStringList& acts);

}  // namespace kestrin
