// The colours and title a banner strip of the schedule takes: a colour picked for it (it stops
// following the production's defaults and its saved banner), and the colours and title of the
// saved banner it was made from when those change. Run once per listed strip when a change is
// announced, not per painted row.

#pragma once

#include "app/common/schedule_colors.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"

#include <QColor>
#include <QString>

namespace tarvo {

class BannerStripColors {
public:
    // Stores the picked colour (each component times 255, truncated) with the other two as the
    // strip's row shows them (its kind's defaults while it follows them), the defaults left, and
    // announces the change with the strip's key. Answers whether it was written.
    static bool applyPickedColor(kestrin::Production& production, kestrin::Strip& strip,
                                 ScheduleColors::Part part, const QColor& color);
    // A change of the colours of `changedUUID`: the strip's own key makes it stop following its
    // saved banner; its saved banner's key gives it that banner's twelve components. Answers
    // whether the strip changed.
    static bool followColorChange(kestrin::Production& production, kestrin::Strip& strip,
                                  const QString& changedUUID);
    // The saved banner's title changed: a strip made from it takes the title.
    static bool followTitleChange(kestrin::Production& production, kestrin::Strip& strip,
                                  const QString& bannerUUID);
};

}  // namespace tarvo
