// The rename of a set from its editor, refused when any other live set has the title.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/scene_location.h"

#include <QString>

namespace kestrin {

enum class SetRename { Renamed, Unchanged, TitleTaken, Failed };
// Gives the set the title upper-cased in one unit of work and announces sceneLocationChanged
// with the set's key after commit. TitleTaken, with the set as
// it was, when any other live set has that stored title (every one of them is looked at, not only
// the first found); Unchanged when the set has it already; Failed, with the set as the file holds
// it, when the title can't be looked up or the write failed.
SetRename renameSceneLocation(Production& production, const SceneLocationPtr& sceneLocation,
                              const QString& title);

}  // namespace kestrin
