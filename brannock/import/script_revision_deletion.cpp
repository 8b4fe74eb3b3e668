// The last script revision's delete, in the caller's unit of work.

#include "brannock/import/script_revision_deletion.h"

#include "brannock/import/production_reload.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_deletion.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_revision_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

namespace brannock {

namespace {

using kestrin::Production;
using kestrin::RecordList;
using kestrin::RetainedRecords;
using kestrin::UnitOfWork;

// The version of the scene's number in the nearest revision before the last, among the previous
// versions; none when no earlier revision has one.
kestrin::ScenePtr earlierVersion(const kestrin::Scene& scene,
                                 const RecordList<kestrin::ScriptRevision>& revisions,
                                 const RecordList<kestrin::Scene>& previous) {
    // The revisions must be in import order. The walk starts one before the last, and the signed
    // index makes a single revision start at -1 and end at once. Revisions form the outer loop so
    // that the nearest one wins whatever the order of the scenes: if a number has versions in the
    // first and second of three revisions, the second's is returned.
    for (auto index = static_cast<qsizetype>(revisions.size()) - 2; index >= 0; --index) {
        const QString revisionUUID =
            revisions.at(static_cast<std::size_t>(index))->scriptRevisionUUID();
        for (const auto& candidate : previous) {
            if (candidate->sceneNumber() == scene.sceneNumber() &&
                candidate->scriptRevisionUUID() == revisionUUID) {
                return candidate;
            }
        }
    }
    return nullptr;
}

// Goes through the current scenes that belong to the last revision and replaces or removes each.
// It stops at the first failed write with earlier scenes already changed, so a false result must
// not be committed.
bool restoreEarlierVersions(Production& production,
                            const RecordList<kestrin::ScriptRevision>& revisions,
                            const QString& deleteGroupUUID, UnitOfWork& work) {
    const QString revisionUUID = revisions.back()->scriptRevisionUUID();
    // Both lists are filled before the loop starts changing flags and deleting scenes, so the
    // choice of an earlier version rests on the state before the delete.
    RetainedRecords<kestrin::Scene> current(production);
    kestrin::retainScenesCurrent(production, current.list());
    RetainedRecords<kestrin::Scene> previous(production);
    kestrin::retainScenesPrevious(production, previous.list());
    for (const auto& scene : current) {
        if (scene->scriptRevisionUUID() != revisionUUID) {
            continue;
        }
        if (const auto earlier = earlierVersion(*scene, revisions, previous.list())) {
            work.touch(earlier);
            earlier->setCurrentVersionFlag(1);
            if (!work.save(earlier)) {
                return false;
            }
            // The strips must move before the scene is deleted below, since that delete takes the
            // strips still linked to the scene with it.
            RetainedRecords<kestrin::StripScene> links(production);
            kestrin::retainStripScenesForSceneUUID(production, links.list(), scene->sceneUUID());
            for (const auto& link : links) {
                work.touch(link);
                link->setSceneUUID(earlier->sceneUUID());
                if (!work.save(link)) {
                    return false;
                }
            }
        }
        // Reached with or without an earlier version. Without one, the scene still has its strips
        // here and they go too.
        if (!work.check(kestrin::deleteSceneUUIDInDeleteGroupUUIDDeleteStripBoardIfEmpty(
                production, scene->sceneUUID(), deleteGroupUUID, false))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool deleteLastScriptRevision(Production& production, const QString& episodeUUID,
                              UnitOfWork& work) {
    RetainedRecords<kestrin::ScriptRevision> revisions(production);
    kestrin::retainScriptRevisionsForEpisodeUUID(production, revisions.list(), episodeUUID);
    // Both the choice of the last revision by back() and the backward walk in earlierVersion
    // depend on this order.
    kestrin::sortWithComparison(revisions.list(), kestrin::sortByImportOrder);
    if (revisions.empty()) {
        return false;
    }
    // Registered before the first write, so a failure at any later step is covered. The lambda
    // holds the production by reference, so the production must outlive the unit of work.
    work.onRollback([&production] { reloadProductionFromFile(production); });
    const kestrin::ScriptRevisionPtr revision = revisions.list().back();
    const QString group = kestrin::stringWithUUID();
    // A revision without an import date skips the scene work and is deleted alone. Otherwise the
    // revision is deleted only after all its scenes went through, and the scenes and the revision
    // share one delete group.
    const bool deleted = (revision->importDate().isEmpty() ||
                          restoreEarlierVersions(production, revisions.list(), group, work)) &&
                         work.softDelete(revision, group);
    if (deleted) {
        work.emitAfterCommit(&kestrin::CastChanges::charactersChanged);
    }
    return deleted;
}

}  // namespace brannock
