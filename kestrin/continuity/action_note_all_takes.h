// Whether the takes an action note or a dialogue change is linked to are every take of a scene,
// which its take list then shows as "ALLTAKES" instead of naming them.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Whether the live take links of the action note or dialogue change (`linkedUUID`, the key of
// either) name every live take of the live shots linked to the scene, each counted once, links to
// takes of other scenes left out; no for a scene without takes, when it can't be read or the
// continuity tables are missing. The number of links alone decides nothing: five links, one of
// them to another scene's take, would otherwise read as all five takes of a scene one of whose
// takes no link names.
bool takeLinksNameAllTakesOfScene(Production& production, const QString& linkedUUID,
                                  const QString& sceneUUID);

}  // namespace kestrin
