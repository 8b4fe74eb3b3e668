/*
 * Prints a script page two-up by handing ReportScriptPage the caller's arguments unchanged
 * together with one fixed look, and adds no layout code of its own.
 */
#include "app/stripboard_reports/report_sides.h"

namespace tarvo {

ScriptSheetLook ReportSides::look() {
    ScriptSheetLook look;
    look.scale = kSidesAdjustment;
    look.fontSize = 8.0;
    look.titleFontSize = 10.0;
    look.lineHeight = 8.0;
    look.headingBoxHeight = 0.0;
    look.twoUp = true;
    return look;
}

// look() is static, so it can be called here before the base is built.
ReportSides::ReportSides(kestrin::Production& production, const kestrin::ScriptPage& scriptPage,
                         const kestrin::RecordList<kestrin::Scene>& onlyIncludeScenes,
                         qint64 version, const QPageLayout& printInfo, const QString& watermarkLeft,
                         const QString& watermarkRight)
    : ReportScriptPage(production, scriptPage, onlyIncludeScenes, version, printInfo, watermarkLeft,
                       watermarkRight, look()) {}

}  // namespace tarvo
