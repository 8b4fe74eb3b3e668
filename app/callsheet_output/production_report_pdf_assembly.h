// Generate for a production-report version: a report of one shoot day of one unit is printed
// alone with its summary; any other report is printed as the all-units summary followed by one
// report per shoot day (in the units' order, each under its unit's title), the pieces joined into
// "ProductionReport.pdf" with every page keeping its own size. A piece that can't be printed or
// read fails the whole file, so nothing partial replaces the stored one.

#pragma once

#include "app/reports/report_pipeline.h"
#include "kestrin/core/production.h"
#include "kestrin/records/production_report_version.h"

#include <QString>
#include <functional>
#include <vector>

namespace tarvo {

// Main thread only.
class ProductionReportPdfAssembly {
public:
    // The page settings of the report key, the user confirming them for the file; null when the
    // user cancelled.
    using ConfirmSettings = std::function<kestrin::MasterReportSettingPtr(const QString& reportKey,
                                                                          const QString& path)>;

    // The report of one shoot day: its unit's title and its view (with or without the summary,
    // as the caller makes it).
    struct DayPiece {
        QString unitTitle;
        ReportPipeline::Factory makeReport;
    };

    struct Result {
        QString path;   // "ProductionReport.pdf" when written
        QString error;  // why not; empty when written or cancelled
        int pages = 0;
    };

    // One day of one unit: `days` holds that day, printed alone, and `makeAllUnits` is not
    // used. Otherwise the summary, then the days in the order given.
    static Result assemble(const ConfirmSettings& confirm, bool singleDay,
                           const ReportPipeline::Factory& makeAllUnits,
                           const std::vector<DayPiece>& days);

    // "ProductionReport <unit title>.pdf" with the characters file names can't hold taken out.
    static QString dayFileName(const QString& unitTitle);

    // Stores the PDF as the version's attachment and sets its status, in one unit of work;
    // nothing changes (error set) when the file can't be read or a write fails.
    static bool storeForVersion(kestrin::Production& production,
                                const kestrin::ProductionReportVersionPtr& version, bool approved,
                                const QString& path, QString* error);
};

}  // namespace tarvo
