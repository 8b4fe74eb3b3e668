// The slate proposed for a new shot on a shoot day, under the production's numbering method.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Method 3: the highest plain-number slate plus one, day and episode aside. Methods 0 to 2: the
// next free slate of the episode after the slate of the day's regular or retake shot of the
// episode whose clip starts last ("1", or "1/1" for method 2, when the day has none). Any other
// method: "". Building the day's rows gives its shots without takes a first take.
QString nextSlateForShootDay(Production& production, const QString& stripBoardDayUUID,
                             const QString& episodeUUID);

}  // namespace kestrin
