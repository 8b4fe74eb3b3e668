// The credited totals of a scene: what its SceneCredited rows say was shot of it, and on which
// shoot day it was completed.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/scene.h"

#include <QString>

namespace kestrin {

struct SceneCreditTotals {
    float totalSecondsCredited = 0.0f;
    qint64 totalEighthsCredited = 0;
    QString stripBoardDayCreditedUUID;  // the first row fully credited that day; "" when none
};

// All three totals from one read of the scene's credits.
SceneCreditTotals sceneCreditTotals(Production& production, const Scene& scene);

// Each total alone; 0 or "" for a scene without credits or production.
float totalSecondsCredited(const Scene& scene);
qint64 totalEighthsCredited(const Scene& scene);
QString stripBoardDayCreditedUUID(const Scene& scene);

}  // namespace kestrin
