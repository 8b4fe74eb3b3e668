#include "kestrin/scenes/scene_credits.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/scene_credited.h"

namespace kestrin {

SceneCreditTotals sceneCreditTotals(Production& production, const Scene& scene) {
    RecordList<SceneCredited> credits;
    retainRecords(production, credits,
                  Query{QStringLiteral("SELECT SceneCreditedUUID FROM tblSceneCredited WHERE "
                                       "SceneUUID = ? AND DeletedFlag = 0"),
                        {scene.sceneUUID()}});
    SceneCreditTotals totals;
    for (const auto& credit : credits) {
        totals.totalSecondsCredited += static_cast<float>(credit->secondsCredited());
        totals.totalEighthsCredited += credit->eighthsCredited();
        if (totals.stripBoardDayCreditedUUID.isEmpty() && credit->fullyCreditedThisDay() == 1) {
            totals.stripBoardDayCreditedUUID = credit->stripBoardDayUUID();
        }
    }
    releaseRecords(production, credits, false);
    return totals;
}

}  // namespace kestrin
