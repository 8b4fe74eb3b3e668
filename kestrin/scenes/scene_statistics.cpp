/*
 * Adds up an episode's eighths changes and the counted scenes into one set of totals, from which
 * the members derive page, time and ratio figures each time they are called. The changes feed the
 * scripted, added and cut totals; the scenes feed the scene, credit and time totals. The result is
 * kept in the production's memo, and reading it recalculates nothing, so the calculation has to
 * run again after scenes or changes are altered.
 */
#include "kestrin/scenes/scene_statistics.h"

#include "kestrin/platform/logging.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/scenes/eighths_changed_repository.h"
#include "kestrin/scenes/scene_credits.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/scene_ordering.h"

#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"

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
        // An empty shoot day key is what sets the two kinds of change apart; each kind feeds
        // totals of its own.
        if (change->stripBoardDayUUID().isEmpty()) {
            // A change between script versions.
            switch (change->changeType()) {
                // Only types 1 and 2 move the scene count. A type 1 of 12 eighths followed by a
                // type 2 of 5 leaves 0 scenes and 7 eighths.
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
                // Cuts pile up as positive amounts and are not taken off the added totals: a type
                // 2 of 6 eighths and a type 4 of 3 give 1 cut scene and 9 cut eighths.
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

    sortWithComparison(scenes.list(), sortBySortOrder);
    for (const auto& scene : scenes) {
        // A scene that is not included, or is a placeholder, stays out of every total below and
        // leaves only a log line.
        if (scene->includedFlag() != 1 || scene->placeholderSceneFlag() != 0) {
            qCInfo(lcKestrin).noquote()
                << QStringLiteral("%1 not counted").arg(scene->sceneNumber());
            continue;
        }
        const SceneCreditTotals credits = sceneCreditTotals(production, *scene);
        totals.totalScenes += 1;
        if (!credits.stripBoardDayCreditedUUID.isEmpty()) {
            totals.creditedScenes += 1.0f;
            // A credited scene brings its credited seconds in place of its estimate. The sum is
            // cut to whole seconds after each scene, so two scenes of 10.6 seconds add 20, not 21.
            totals.totalRemainingEstimatedTime = static_cast<qint64>(
                std::trunc(static_cast<float>(totals.totalRemainingEstimatedTime) +
                           credits.totalSecondsCredited));
        } else {
            totals.totalRemainingEstimatedTime += scene->estimatedRunningTime();
        }
        // Outside the branch above: eighths and seconds credited to a scene without a credited day
        // count too, though the scene is not in creditedScenes.
        totals.creditedEighths += credits.totalEighthsCredited;
        totals.actualTime = static_cast<qint64>(
            std::trunc(static_cast<float>(totals.actualTime) + credits.totalSecondsCredited));
        totals.totalEighths += scene->scriptedEighths();
        totals.estimatedTime += scene->estimatedRunningTime();
    }
    return totals;
}

void calcStatisticsForEpisodeUUID(Production& production, const QString& episodeUUID) {
    const qint64 tab =
        UserDefaults::standard().integerForKey(QString::fromLatin1(OSKELARSceneTotalsSelectedTab));
    // Any tab other than 0 is passed as 1, meaning the scenes of all episodes. The assignment
    // replaces the whole memo, so no earlier total carries over.
    production.memo<CurrentScenesStatistics>() =
        currentScenesStatistics(production, episodeUUID, tab != 0 ? 1 : 0);
}

// The reference leads into the memo, so its values change with the next calculation; copy the
// struct to keep the old ones.
const CurrentScenesStatistics& statistics(Production& production) {
    return production.memo<CurrentScenesStatistics>();
}

QString CurrentScenesStatistics::totalPages() const {
    return stringWithPages(totalEighths);
}

QString CurrentScenesStatistics::scriptedPages() const {
    return stringWithPages(totalScriptedEighths);
}

QString CurrentScenesStatistics::addedPages() const {
    return stringWithPages(totalAddedEighths);
}

QString CurrentScenesStatistics::cutPages() const {
    return stringWithPages(totalCutEighths);
}

QString CurrentScenesStatistics::creditedPages() const {
    return stringWithPages(creditedEighths);
}

qint64 CurrentScenesStatistics::remainingScenes() const {
    return static_cast<qint64>(std::trunc(static_cast<float>(totalScenes) - creditedScenes));
}

// Goes below zero when more eighths are credited than scripted: 20 less 23 gives -3.
qint64 CurrentScenesStatistics::remainingEighths() const {
    return totalEighths - creditedEighths;
}

QString CurrentScenesStatistics::remainingPages() const {
    return stringWithPages(remainingEighths());
}

QString CurrentScenesStatistics::estimatedMinSec() const {
    return stringWithMinSec(estimatedTime);
}

QString CurrentScenesStatistics::actualMinSec() const {
    return stringWithMinSec(actualTime);
}

QString CurrentScenesStatistics::projectedMinSec() const {
    return stringWithMinSec(totalRemainingEstimatedTime);
}

// Minutes shot per credited page, a page being 8 eighths: 600 seconds over 64 eighths is 10
// minutes over 8 pages, or 1.25. Without credited eighths it is 1, which also avoids a division by
// zero.
float CurrentScenesStatistics::ratio() const {
    if (creditedEighths == 0) {
        return 1.0f;
    }
    return static_cast<float>((static_cast<double>(actualTime) / 60.0) /
                              (static_cast<double>(creditedEighths) * 0.125));
}

float CurrentScenesStatistics::projectedTime() const {
    return creditedEighths != 0 ? static_cast<float>(actualTime + totalRemainingEstimatedTime)
                                : static_cast<float>(estimatedTime);
}

// The sign is dropped: 300 seconds against an estimate of 360 gives one minute, and so does 360
// against 300. Compare the two times to tell over from under.
QString CurrentScenesStatistics::varianceMinSec() const {
    if (actualTime == 0) {
        return stringWithMinSec(estimatedTime);
    }
    return stringWithMinSec(actualTime > estimatedTime ? actualTime - estimatedTime
                                                       : estimatedTime - actualTime);
}

}  // namespace kestrin
