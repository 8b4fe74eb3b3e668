// Generate on the version sheet: the version's printed call sheet (or production report) becomes
// one PDF stored as the version's attachment, with a thumbnail, and the version's status follows
// its approvals. Nothing is changed unless the whole PDF was printed and stored: a failure keeps
// the old attachment and status and tells the user.

#pragma once

#include "app/reports/report_pipeline.h"
#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet.h"

#include <QString>
#include <functional>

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
    // from its approvals, all in one transaction.
    static Result generateCallSheetPDF(kestrin::Production& production,
                                       kestrin::CallSheet& callSheet, const QString& unitUUID,
                                       const ReportPipeline::Factory& makeReport,
                                       const Print& print);

    // Stores the PDF at `path` as the attachment of the entity: replaces the file and thumbnail
    // of `attachmentUUID` when it names an attachment, else makes a new one owned by the current
    // user. The attachment's key, or empty (nothing written) when the file is not a readable PDF
    // or a write failed. The caller's transaction holds it together with the status.
    static QString storeAttachment(kestrin::Production& production, const QString& entityUUID,
                                   const QString& attachmentUUID, const QString& path,
                                   QString* error);
};

}  // namespace tarvo
