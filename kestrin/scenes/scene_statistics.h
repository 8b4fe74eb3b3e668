// The scene totals of one episode (or of the whole production) that the scenes views show:
// counts of scenes and eighths, scripted, added, cut and credited, and running times in seconds.

#pragma once

#include "kestrin/core/production.h"

#include <QString>
#include <QtGlobal>

namespace kestrin {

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
};

// The totals of the episode's current scenes (of every episode when totalsSelectedTab, the tab
// the scenes window shows its totals on, is not 0) and of its eighths changes.
CurrentScenesStatistics currentScenesStatistics(Production& production, const QString& episodeUUID,
                                                int totalsSelectedTab);

}  // namespace kestrin
