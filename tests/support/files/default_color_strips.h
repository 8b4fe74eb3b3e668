// Strips that follow the production's default colours (usingDefaultColorsFlag 1) while their
// records hold colours of their own, and defaults of each kind set apart from those: a row shows
// the defaults of the strip's kind, while the file keeps the strip's own colours until a colour
// is picked for it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/color_components.h"
#include "support/files/production_file.h"

#include <QColor>
#include <QString>
#include <array>

namespace tarvo::test {

// The twelve components, red to alpha, of the fill, the border and the text.
using StripColors = std::array<qint64, 12>;

inline constexpr StripColors kNonSceneDefaults{220, 40,  40,  255, 30,  30,
                                               90,  255, 250, 250, 200, 255};
inline constexpr StripColors kBannerDefaults{40, 40, 220, 255, 90, 30, 30, 255, 200, 250, 250, 255};
// What the strip's own record holds while it follows the defaults.
inline constexpr StripColors kOwnColors{10, 11, 12, 255, 13, 14, 15, 255, 16, 17, 18, 255};

// Stores both kinds' defaults in the production's settings.
void setDefaultStripColors(kestrin::Production& production);
// Gives the strip the own colours, makes it follow the defaults, and saves it.
void followTheDefaults(kestrin::Strip& strip);
// The twelve components the file holds for the strip.
StripColors storedColors(ProductionFile& file, const QString& stripUUID);
// One of the three colours.
QColor colorOf(const StripColors& colors, kestrin::ColorPart part);
// The colours with one of the three replaced.
StripColors withColor(StripColors colors, kestrin::ColorPart part,
                      const kestrin::ColorComponents& color);

}  // namespace tarvo::test
