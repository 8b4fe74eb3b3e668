/*
 * Adds up a scene's credit rows and picks the day that completed it. The single-total functions go
 * through totalsOf and run the whole read on each call, so a caller that wants several totals does
 * better to call sceneCreditTotals once.
 */
#include "kestrin/scenes/scene_credits.h"

#include "kestrin/core/repository.h"
#include "kestrin/scenes/scene_credited_repository.h"

namespace kestrin {

namespace {

SceneCreditTotals totalsOf(const Scene& scene) {
    Production* production = scene.production();
    return production ? sceneCreditTotals(*production, scene) : SceneCreditTotals();
}

}  // namespace

SceneCreditTotals sceneCreditTotals(Production& production, const Scene& scene) {
    RetainedRecords<SceneCredited> credits(production);
    retainSceneCreditedsForSceneUUID(production, credits.list(), scene.sceneUUID());
    SceneCreditTotals totals;
    bool completed = false;
    for (const auto& credit : credits) {
        totals.totalSecondsCredited += static_cast<float>(credit->secondsCredited());
        totals.totalEighthsCredited += credit->eighthsCredited();
        // The flag, not an empty key, records that a completing row was found, so later rows can't
        // replace its day. Rows of 3 and 5 eighths, both completing, give 8 and the first row's
        // day.
        if (!completed && credit->fullyCreditedThisDay() == 1) {
            completed = true;
            totals.stripBoardDayCreditedUUID = credit->stripBoardDayUUID();
        }
    }
    return totals;
}

float totalSecondsCredited(const Scene& scene) {
    return totalsOf(scene).totalSecondsCredited;
}

qint64 totalEighthsCredited(const Scene& scene) {
    return totalsOf(scene).totalEighthsCredited;
}

QString stripBoardDayCreditedUUID(const Scene& scene) {
    return totalsOf(scene).stripBoardDayCreditedUUID;
}

}  // namespace kestrin
