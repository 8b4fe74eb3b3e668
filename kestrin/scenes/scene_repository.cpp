#include "kestrin/scenes/scene_repository.h"

#include <algorithm>

namespace kestrin {

namespace {

const FinderText kScenesCurrent(
    "SELECT SceneUUID FROM tblScene WHERE CurrentVersionFlag = 1 AND DeletedFlag = 0 ORDER BY "
    "SortOrder");
const FinderText kScenesCurrentForEpisode(
    "SELECT tblScene.SceneUUID FROM tblScene JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE "
    "tblScene.CurrentVersionFlag = 1 AND tblScene.DeletedFlag = 0 AND "
    "tblScriptRevision.DeletedFlag = 0 AND tblScriptRevision.EpisodeUUID = ? ORDER BY "
    "tblScene.SortOrder");
const FinderText kEighthsChangedsForEpisode(
    "SELECT tblEighthsChanged.EighthsChangedUUID FROM tblEighthsChanged JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblEighthsChanged.ScriptRevisionUUID WHERE "
    "tblEighthsChanged.DeletedFlag = 0 AND tblScriptRevision.DeletedFlag = 0 AND "
    "tblScriptRevision.EpisodeUUID = ?");

}  // namespace

void retainScenesCurrent(Production& production, RecordList<Scene>& list) {
    retainRecords(production, list, Query(kScenesCurrent));
}

void retainScenesCurrentForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                       const QString& episodeUUID) {
    retainRecords(production, list, Query(kScenesCurrentForEpisode, {episodeUUID}));
}

void retainEighthsChangedsForEpisodeUUID(Production& production, RecordList<EighthsChanged>& list,
                                         const QString& episodeUUID) {
    retainRecords(production, list, Query(kEighthsChangedsForEpisode, {episodeUUID}));
}

void sortScenesBySortOrder(RecordList<Scene>& scenes) {
    std::stable_sort(scenes.begin(), scenes.end(),
                     [](const ScenePtr& first, const ScenePtr& second) {
                         return first->sortOrder() < second->sortOrder();
                     });
}

void loadActs(Production& production, QStringList& acts) {
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrent(production, scenes.list());
    sortScenesBySortOrder(scenes.list());
    for (const auto& scene : scenes) {
        if (!scene->act().isEmpty() && !acts.contains(scene->act())) {
            acts.append(scene->act());
        }
    }
}

}  // namespace kestrin
