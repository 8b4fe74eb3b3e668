// The coverage lines of a scene on a lined-script page: one per live camera line of the scene's
// shots that crosses the scene, with the take it shows, its camera type, colour, zone and parts.

#pragma once

#include "kestrin/continuity/scene_coverage.h"
#include "kestrin/core/production.h"

#include <QString>
#include <vector>

namespace kestrin {

// Appends the scene's coverage lines to `coverage` and sorts it by sortByShotIDCamera. The shot
// `excludeShotUUID` (when not empty) is left out. A line with a take shows it only when the take
// has keeper clips; a line without one shows the shot's first take; a line with no take to show,
// or no part in the scene, makes no coverage line. Nothing without the continuity tables.
void getSceneCoverage(Production& production, std::vector<SceneCoverage>& coverage,
                      const QString& sceneUUID, const QString& excludeShotUUID);

}  // namespace kestrin
