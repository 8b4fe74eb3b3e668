// The scene detail's edits that reach the scene's strips: the script day, passed to every strip
// shown with the scene, and the length in eighths, passed to the scene's only strip. Each writes
// in the caller's unit of work.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"

#include <QString>

namespace kestrin {

// Stores the script day in the scene and in each of the strips, written even when unchanged;
// stripContinuityDayChanged for each strip follows the commit.
bool changeScriptDay(const ScenePtr& scene, const QString& scriptDay,
                     const RecordList<Strip>& strips, UnitOfWork& work);
// Sets the scene's length and passes it on to the scene's strip when exactly one strip (any
// department) carries the scene; a scene split over several strips keeps each strip's own length.
bool changeScriptedEighths(Production& production, const ScenePtr& scene, qint64 eighths,
                           UnitOfWork& work);

}  // namespace kestrin
