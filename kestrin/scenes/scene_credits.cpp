#include "kestrin/scenes/scene_credits.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/scene_credited.h"

namespace kestrin {

namespace {

const FinderText kCreditsOfScene(
    "SELECT SceneCreditedUUID FROM tblSceneCredited WHERE SceneUUID = ? AND DeletedFlag = 0");

}  // namespace

SceneCreditTotals sceneCreditTotals(Production& production, const Scene& scene) {
    const RetainedRecords<SceneCredited> credits(production,
                                                 Query(kCreditsOfScene, {scene.sceneUUID()}));
    SceneCreditTotals totals;
    for (const auto& credit : credits) {
        totals.totalSecondsCredited += static_cast<float>(credit->secondsCredited());
        totals.totalEighthsCredited += credit->eighthsCredited();
        if (totals.stripBoardDayCreditedUUID.isEmpty() && credit->fullyCreditedThisDay() == 1) {
            totals.stripBoardDayCreditedUUID = credit->stripBoardDayUUID();
        }
    }
    return totals;
}

}  // namespace kestrin
