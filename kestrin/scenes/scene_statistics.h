// The scene totals of one episode (or of the whole production) that the scenes views show:
// counts of scenes and eighths, scripted, added, cut and credited, running times in seconds, and
// the texts and ratios derived from them. Also the ScriptPage value that names one page of an
// episode's script.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <QtGlobal>

namespace kestrin {

// User default: 0 or absent shows the totals of one episode, any other value of every episode.
inline constexpr char OSKELARSceneTotalsSelectedTab[] = "OSKELARSceneTotalsSelectedTab";

struct CurrentScenesStatistics {
    qint64 totalScenes = 0;
    qint64 totalScriptedScenes = 0;
    qint64 totalScriptedEighths = 0;
    qint64 totalAddedScenes = 0;
    qint64 totalAddedEighths = 0;
    qint64 totalCutScenes = 0;
    qint64 totalCutEighths = 0;
    qint64 totalEighths = 0;
    qint64 creditedEighths = 0;
    qint64 estimatedTime = 0;
    qint64 actualTime = 0;
    qint64 totalRemainingEstimatedTime = 0;
    float creditedScenes = 0.0f;

    // Eighths as pages ("5/8", "1 4/8").
    QString totalPages() const;
    QString scriptedPages() const;
    QString addedPages() const;
    QString cutPages() const;
    QString creditedPages() const;
    // Scenes not yet credited, reckoned in float and cut toward zero.
    qint64 remainingScenes() const;
    qint64 remainingEighths() const;
    QString remainingPages() const;
    // Seconds as minutes and seconds ("2:05").
    QString estimatedMinSec() const;
    QString actualMinSec() const;
    QString projectedMinSec() const;
    // Minutes shot per page credited; 1 when nothing is credited.
    float ratio() const;
    // Shot plus still to shoot once something is credited, else the estimate.
    float projectedTime() const;
    // The size of the difference between shot and estimated time; the estimate when nothing is
    // shot.
    QString varianceMinSec() const;
};

// The totals of the episode's current scenes (of every episode when totalsSelectedTab, the tab
// the scenes window shows its totals on, is not 0) and of its eighths changes.
CurrentScenesStatistics currentScenesStatistics(Production& production, const QString& episodeUUID,
                                                int totalsSelectedTab);
// Works the totals out afresh as currentScenesStatistics does, the tab read from the user default
// OSKELARSceneTotalsSelectedTab, and keeps them as the production's statistics.
void calcStatisticsForEpisodeUUID(Production& production, const QString& episodeUUID);
// The totals of the production's last calculation; all 0 before the first. Nothing updates them
// when scenes or credits change afterwards.
const CurrentScenesStatistics& statistics(Production& production);

// One page of an episode's script; two pages are the same when both texts are equal.
struct ScriptPage {
    QString episodeUUID;
    QString pageNumber;  // as the script parts carry it

    bool operator==(const ScriptPage& other) const = default;
};

}  // namespace kestrin
