// Half-page sides: one script page laid out at 0.65 of its size and printed twice on a landscape
// sheet, the left and the right copy each under its own watermark (as a rule the name of the
// person the copy is for), to be cut apart along the middle. With a left watermark and no right
// one (the last of an odd number of recipients) the right half shows only the page number.

#pragma once

#include "app/reports/report_script_page.h"

namespace tarvo {

// Main thread only.
class ReportSides : public ReportScriptPage {
public:
    static constexpr qreal kSidesAdjustment = 0.65;

    ReportSides(kestrin::Production& production, const kestrin::ScriptPage& scriptPage,
                const kestrin::RecordList<kestrin::Scene>& onlyIncludeScenes, qint64 version,
                const QPageLayout& printInfo, const QString& watermarkLeft,
                const QString& watermarkRight);

    // The look of a two-up sheet: the page scaled, in the script font of 8 points at 8 points a
    // line, its title in 10 points.
    static ScriptSheetLook look();
};

}  // namespace tarvo
