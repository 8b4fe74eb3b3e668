// The PDF of a production report version: a report of one shoot day prints as that unit day's
// report with its summary; any other as the all-units report followed by one unit day's report
// per shoot day in unit order, each under its unit's title and without the summary, joined by
// the production report assembly into "ProductionReport.pdf".

#pragma once

#include "app/callsheet_output/production_report_pdf_assembly.h"

#include <QString>

namespace tarvo {

// Main thread only.
class ProductionReportAllUnitsPdf {
public:
    static ProductionReportPdfAssembly::Result print(
        kestrin::Production& production,
        const ProductionReportPdfAssembly::ConfirmSettings& confirm,
        const QString& productionReportUUID, const QString& productionReportVersionUUID);
};

}  // namespace tarvo
