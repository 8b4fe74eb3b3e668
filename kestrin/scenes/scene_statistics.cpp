#include "kestrin/scenes/scene_statistics.h"

#include "kestrin/platform/logging.h"
#include "kestrin/scenes/scene_credits.h"
#include "kestrin/scenes/scene_repository.h"

#include <cmath>

namespace kestrin {

CurrentScenesStatistics currentScenesStatistics(Production& production, const QString& episodeUUID,
                                                int totalsSelectedTab) {
    CurrentScenesStatistics totals;
    RetainedRecords<Scene> scenes(production);
    if (totalsSelectedTab != 0) {
        retainScenesCurrent(production, scenes.list());
    } else {
        retainScenesCurrentForEpisodeUUID(production, scenes.list(), episodeUUID);
    }
    RetainedRecords<EighthsChanged> changes(production);
    retainEighthsChangedsForEpisodeUUID(production, changes.list(), episodeUUID);

    for (const auto& change : changes) {
        const qint64 eighths = change->eighths();
        if (change->stripBoardDayUUID().isEmpty()) {
            // A change between script versions.
            switch (change->changeType()) {
                case 1:
                    totals.totalScriptedScenes += 1;
                    totals.totalScriptedEighths += eighths;
                    break;
                case 2:
                    totals.totalScriptedScenes -= 1;
                    totals.totalScriptedEighths -= eighths;
                    break;
                case 3:
                    totals.totalScriptedEighths += eighths;
                    break;
                default:
                    totals.totalScriptedEighths -= eighths;
                    break;
            }
        } else {
            // A change reported on a shoot day.
            switch (change->changeType()) {
                case 1:
                    totals.totalAddedScenes += 1;
                    totals.totalAddedEighths += eighths;
                    break;
                case 3:
                    totals.totalAddedEighths += eighths;
                    break;
                case 2:
                    totals.totalCutScenes += 1;
                    totals.totalCutEighths += eighths;
                    break;
                case 4:
                    totals.totalCutEighths += eighths;
                    break;
                default:
                    break;
            }
        }
    }

    sortScenesBySortOrder(scenes.list());
    for (const auto& scene : scenes) {
        if (scene->includedFlag() != 1 || scene->placeholderSceneFlag() != 0) {
            qCInfo(lcKestrin).noquote()
                << QStringLiteral("%1 not counted").arg(scene->sceneNumber());
            continue;
        }
        const SceneCreditTotals credits = sceneCreditTotals(production, *scene);
        totals.totalScenes += 1;
        if (!credits.stripBoardDayCreditedUUID.isEmpty()) {
            totals.creditedScenes += 1.0f;
            totals.totalRemainingEstimatedTime = static_cast<qint64>(
                std::trunc(static_cast<float>(totals.totalRemainingEstimatedTime) +
                           credits.totalSecondsCredited));
        } else {
            totals.totalRemainingEstimatedTime += scene->estimatedRunningTime();
        }
        totals.creditedEighths += credits.totalEighthsCredited;
        totals.actualTime = static_cast<qint64>(
            std::trunc(static_cast<float>(totals.actualTime) + credits.totalSecondsCredited));
        totals.totalEighths += scene->scriptedEighths();
        totals.estimatedTime += scene->estimatedRunningTime();
    }
    return totals;
}

}  // namespace kestrin
