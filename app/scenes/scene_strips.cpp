// The strips of a scene: listing, the new strip, links to further scenes, delete and stepping.

#include "app/scenes/scene_strips.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/script_part.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_duplication.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

namespace tarvo {

namespace {

using kestrin::Production;
using kestrin::RecordList;
using kestrin::StripScene;

// Fetches, saves and filters a scene's strips through the repositories, each function taking the
// production it works on. Records move by uses: stripLinksForScene, saveSceneStrip and
// scenesToLinkToStrip hand theirs to the caller, while records needed only inside a function sit
// in a RetainedRecords, which gives them back when it goes out of scope. Lists meant for display
// are sorted here after the fetch.
void sortLinksByStripTitle(Production& production, RecordList<StripScene>& links) {
    // Answers whether the later link belongs strictly before the earlier one; equal titles compare
    // as 0 and do not count as out of order.
    kestrin::mergeSort(links, [&production](const auto& later, const auto& earlier) {
        return kestrin::sortByStripTitle(production, *later, *earlier) < 0;
    });
}

}  // namespace

RecordList<StripScene> stripLinksForScene(Production& production, const kestrin::Scene& scene,
                                          const kestrin::Participant& user) {
    RecordList<StripScene> links;
    kestrin::retainStripScenesForSceneUUIDForDepartmentUUID(production, links, scene.sceneUUID(),
                                                            QString());
    sortLinksByStripTitle(production, links);
    // Without this test a user with no department would run the second fetch with an empty key,
    // the one that picks the main strips, and list them twice.
    if (!user.permissionsDepartmentUUID().isEmpty()) {
        RecordList<StripScene> department;
        kestrin::retainStripScenesForSceneUUIDForDepartmentUUID(
            production, department, scene.sceneUUID(), user.permissionsDepartmentUUID());
        sortLinksByStripTitle(production, department);
        // Appended after its own sort, so main strips B, A and department strips D, C come out as
        // A, B, C, D. The uses taken for the department's links pass to the returned list, which
        // is why they are not released here.
        links.insert(links.end(), department.begin(), department.end());
    }
    return links;
}

bool userMayDeleteStrip(const kestrin::Strip& strip, const kestrin::Participant& user) {
    if (user.fileOwnerFlag() == 1 && strip.departmentUUID().isEmpty()) {
        return true;
    }
    // Two empty department keys are equal, so a user without a department may also delete a main
    // strip they made.
    return strip.stripOwnerUUID() == user.participantUUID() &&
           strip.departmentUUID() == user.permissionsDepartmentUUID();
}

bool isPartialSceneStrip(Production& production, const kestrin::Scene& scene,
                         const ScriptSelection& selection) {
    kestrin::RetainedRecords<kestrin::ScriptPart> paragraphs(production);
    kestrin::retainScriptPartsForSceneUUID(production, paragraphs.list(), scene.sceneUUID());
    return selection.isPartialFor(static_cast<qint64>(paragraphs.size()));
}

kestrin::StripScenePtr saveSceneStrip(Production& production, const kestrin::Scene& scene,
                                      const kestrin::NewStripValues& values,
                                      ScriptSelection& selection,
                                      const kestrin::Participant& user) {
    kestrin::UnitOfWork work(production);
    const auto link =
        kestrin::addSceneStrip(production, scene, values, selection.parts(), user, work);
    // A missing link skips the commit. On either failure the selection keeps its parts, so the
    // same strip can be tried again.
    if (!link || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    selection.clear();
    // A window that heard of the new strip may have cached its link already: one use of the cached
    // one either way.
    return kestrin::retainRecordForUUID<StripScene>(production, link->stripSceneUUID());
}

RecordList<kestrin::Scene> scenesToLinkToStrip(Production& production,
                                               const QString& exceptSceneUUID,
                                               const QString& stripUUID) {
    RecordList<kestrin::Scene> scenes;
    kestrin::retainScenesCurrent(production, scenes);
    // Sorted before the split below, which keeps the order of what it goes through, so the offered
    // scenes need no sort of their own.
    kestrin::sortWithComparison(scenes, kestrin::sortByLocation);
    kestrin::RetainedRecords<StripScene> links(production);
    kestrin::retainStripScenesForStripUUID(production, links.list(), stripUUID);
    QSet<QString> linked;
    for (const auto& link : links) {
        linked.insert(link->sceneUUID());
    }
    RecordList<kestrin::Scene> offered;
    RecordList<kestrin::Scene> left;
    for (const auto& scene : scenes) {
        // With scenes A, B, C and D, where A is the excepted one, B is not included and C is
        // linked already, only D is offered.
        const bool offer = scene->sceneUUID() != exceptSceneUUID && scene->includedFlag() == 1 &&
                           !linked.contains(scene->sceneUUID());
        (offer ? offered : left).push_back(scene);
    }
    // The fetch took a use of every scene; those not offered are given back here, and the rest
    // stay with the caller.
    kestrin::releaseRecords(production, left, false);
    return offered;
}

QStringList stripSteppingList(Production& production, const kestrin::Strip& strip) {
    kestrin::RetainedRecords<kestrin::Strip> strips(production);
    // A production of neither type fetches nothing, and the stepping list is empty.
    if (production.productionType() == kestrin::kSeriesProductionType) {
        kestrin::retainSceneBasedStripsForEpisodeUUID(production, strips.list(),
                                                      kestrin::episodeUUID(production, strip));
    } else if (production.productionType() == kestrin::kFilmProductionType) {
        kestrin::retainSceneBasedStrips(production, strips.list());
    }
    kestrin::mergeSort(strips.list(), [&production](const auto& later, const auto& earlier) {
        return kestrin::sortBySceneStripTitle(production, *later, *earlier) < 0;
    });
    // Only keys leave the function, so the strips can be given back on return.
    QStringList keys;
    for (const auto& entry : strips) {
        keys.append(entry->stripUUID());
    }
    return keys;
}

}  // namespace tarvo
