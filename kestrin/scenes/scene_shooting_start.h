// The shoot day on which a scene's shooting started, from the complete clip rows of its shots.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// The shoot day key of the first row, in facing-pages order, of the rows of every shot linked to
// the scene (incomplete rows included); "" without rows or when that row has no live shoot day.
QString stripBoardDayShootingStartedUUID(Production& production, const QString& sceneUUID);

}  // namespace kestrin
