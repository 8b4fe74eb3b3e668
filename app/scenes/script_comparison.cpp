// The script comparison window's rules.

#include "app/scenes/script_comparison.h"

#include "app/scenes/tr.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QCoreApplication>

namespace tarvo {

// Works out what the comparison window shows, in free functions that keep no state of their own.
// The scenes of one revision, in the order of the list they come from, form the sequence that the
// previous and next buttons step through. The other lookups read the production passed to them.
QStringList scenesOfRevision(const kestrin::RecordList<kestrin::Scene>& listed,
                             const QString& scriptRevisionUUID) {
    QStringList keys;
    for (const auto& scene : listed) {
        if (scene->scriptRevisionUUID() == scriptRevisionUUID) {
            keys.append(scene->sceneUUID());
        }
    }
    return keys;
}

ComparisonButtons comparisonButtons(const QStringList& scenes, const QString& currentSceneUUID) {
    ComparisonButtons buttons;
    // A single scene leaves nothing to step to. An empty list or an unknown scene gives index -1
    // below and the same default buttons.
    if (scenes.size() == 1) {
        return buttons;
    }
    const qsizetype index = scenes.indexOf(currentSceneUUID);
    if (index < 0) {
        return buttons;
    }
    // With three scenes, index 0 allows only next, index 1 both, and index 2 only previous, since
    // 2 < 2 is false.
    buttons.previous = index > 0;
    buttons.next = index < scenes.size() - 1;
    return buttons;
}

QString comparisonWindowTitle(const QString& productionTitle) {
    return scenes::Tr::tr("%1 - Script Changes").arg(productionTitle);
}

kestrin::ScenePtr previousVersionOfScene(kestrin::Production& production,
                                         const kestrin::Scene& scene) {
    // The earlier version is looked up by scene number and revision; the scene's own UUID plays no
    // part.
    return kestrin::previousVersionOfSceneThisScriptRevisionUUID(production, scene.sceneNumber(),
                                                                 scene.scriptRevisionUUID());
}

bool sceneHasMultipleStrips(kestrin::Production& production, const QString& sceneUUID) {
    kestrin::RetainedRecords<kestrin::StripScene> links(production);
    kestrin::retainStripScenesForSceneUUID(production, links.list(), sceneUUID);
    return links.size() >= 2;
}

}  // namespace tarvo
