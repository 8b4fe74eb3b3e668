// Generate for a production report's version: the report's days in unit order printed through the
// registered printed reports (the all-units report first, or one day's report alone) into
// "ProductionReport.pdf", stored as the version's attachment with the status its approvals give.

#pragma once

#include "app/callsheet_output/production_report_pdf_assembly.h"
#include "app/production_reports/production_report_printing.h"
#include "kestrin/core/production.h"
#include "kestrin/records/production_report_version.h"

#include <QString>
#include <QStringList>

namespace tarvo {

// Main thread only.
class ProductionReportVersionPrinting {
public:
    // The file written (its path, also when it could not be stored) and why nothing was stored
    // (error; empty when stored, and when the user cancelled the page settings).
    static ProductionReportPdfAssembly::Result generate(
        kestrin::Production& production, const kestrin::ProductionReportVersionPtr& version,
        const ProductionReportPdfAssembly::ConfirmSettings& confirm,
        const ProductionReportPrinting& printing);
    // The units of the report's live days in unit order, each once; a day whose shoot day or
    // board is gone adds none.
    static QStringList unitUUIDsOfReport(kestrin::Production& production,
                                         const QString& productionReportUUID);
};

}  // namespace tarvo
