// The strip window's continuity day: the strip's day, and the script day of its scene with it when
// the strip is a scene strip of one scene and that scene's only strip.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"

#include <QString>

namespace kestrin {

// `onlyScene` is the strip's scene when it is a scene strip of exactly one scene, else null. Both
// records are written in the caller's unit of work; after commit, with `onlyScene`,
// sceneContinuityDayChanged is announced for it, then the strip's change. False when a write
// failed.
bool setStripContinuityDay(Production& production, UnitOfWork& work, const StripPtr& strip,
                           const QString& day, const ScenePtr& onlyScene);

}  // namespace kestrin
