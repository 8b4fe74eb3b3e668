// Generate on the version sheet: the version's printed call sheet (or production report) becomes
// one PDF stored as the version's attachment, with a thumbnail, and the version's status follows
// its approvals. Nothing is changed unless the whole PDF was printed and stored: a failure keeps
// the old attachment and status and tells the user.

#pragma once

#include "app/reports/report_pipeline.h"
#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tarvo {

// Main thread only.
class CallSheetPdfGeneration {
public:
    // Prints a report action and answers the file the user gets; empty when the user cancelled
    // the page set-up or the report could not be written (the printer has told the user then).
    using Print =
        std::function<QString(const ReportRun& run, const ReportPipeline::Factory& factory)>;

    struct Result {
        bool stored = false;
        QString path;   // the PDF printed
        QString error;  // why nothing was stored; empty when cancelled or stored
    };

    // Prints the call sheet made by `makeReport` through "TempCallSheet.pdf" into
    // "CallSheet.pdf" (every page the layout reaches), stores it as the version's attachment
    // (replacing the file and thumbnail of an attachment it has) and sets the version's status
    // from its approvals, all in one unit of work.
    static Result generateCallSheetPDF(kestrin::Production& production,
                                       const kestrin::CallSheetPtr& callSheet,
                                       const ReportPipeline::Factory& makeReport,
                                       const Print& print);

    // The bytes of the PDF at `path`, or none (with `error` set) when it is not a readable PDF.
    static std::optional<QByteArray> readPdf(const QString& path, QString* error);
};

}  // namespace tarvo
